/*
 * Links constructors to the container through a thread-local stack of scopes: fields made inside
 * an open scope record requests there, and Fulfil later resolves them and writes the results back
 * into the fields.
 */
#include "engine/inject/injected.hpp"

#include "engine/inject/container.hpp"

namespace engine {

namespace {
// The innermost open scope of this thread: set only while a container makes one object.
thread_local InjectionScope* gInnermost = nullptr;
}  // namespace

InjectionScope::InjectionScope(TypeId owner) : _owner(owner), _outer(gInnermost) { gInnermost = this; }

InjectionScope::~InjectionScope() {
  if (_open) gInnermost = _outer;
}

void InjectionScope::Record(InjectionRequest request) {
  // With no scope open the request is dropped and the field stays null.
  if (gInnermost) gInnermost->_requests.push_back(std::move(request));
}

void InjectionScope::Close() {
  if (_open) {
    gInnermost = _outer;
    _open = false;
  }
}

void InjectionScope::Fulfil(Container& container) {
  // Closed first, so objects made while resolving cannot add to the list being walked.
  Close();
  for (const InjectionRequest& request : _requests) {
    if (request.assignList) {
      request.assignList(request.field, container.ResolveListRaw(request.type));
      continue;
    }
    void* value = container.ResolveRaw(request.type, request.id, this);
    if (!value && !request.optional) {
      throw MissingBinding(fmt::format("{} needs {}{}{}, which is not bound", _owner.name, request.type.name,
                                       request.id.empty() ? "" : " with id ", request.id));
    }
    request.assign(request.field, value);
  }
  _requests.clear();
}

}  // namespace engine
