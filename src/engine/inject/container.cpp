/*
 * Makes each bound object on first need and hands out raw pointers to it. Lookups and Start go
 * through Make, which opens an InjectionScope, runs the factory and then fills the fields recorded
 * meanwhile, so one request can build a chain of collaborators. Hooks follow the order of
 * _bindings, while destruction follows _madeInOrder backwards. Tick and Shutdown do nothing before
 * Start, and Shutdown ends ticking for good.
 */
#include "engine/inject/container.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace engine {

Container::Container(Log& log, Container* parent) : _log(log), _parent(parent) {}

Container::~Container() {
  for (auto it = _madeInOrder.rbegin(); it != _madeInOrder.rend(); ++it) {
    Binding& binding = **it;
    if (binding.owned && binding.instance && binding.destroy) binding.destroy(binding.instance);
    binding.instance = nullptr;
  }
}

Container::Binding& Container::AddBinding(TypeId type) {
  auto binding = std::make_unique<Binding>();
  binding->type = type;
  _bindings.push_back(std::move(binding));
  return *_bindings.back();
}

void* Container::Make(Binding& binding) {
  if (binding.instance) return binding.instance;
  if (!binding.make) throw MissingBinding(fmt::format("{} is bound but cannot be made here", binding.type.name));
  // The flag is set only while the factory runs, so this catches a constructor that resolves its
  // own type, directly or through others. A cycle through injected fields passes, since the
  // instance is known by then.
  if (binding.making) {
    throw MissingBinding(fmt::format("{} needs itself while it is being made", binding.type.name));
  }
  binding.making = true;
  InjectionScope scope(binding.type);
  void* instance = nullptr;
  try {
    instance = binding.make();
  } catch (...) {
    binding.making = false;
    throw;
  }
  // Known before its fields are filled, so collaborators that need it back (a cycle) find it.
  binding.instance = instance;
  binding.making = false;
  // Listed before the fields are filled, so a collaborator first made for this object stands later
  // in the list and is destroyed before it.
  _madeInOrder.push_back(&binding);
  scope.Fulfil(*this);
  if (binding.construct) binding.construct(*this, instance);
  return instance;
}

// An exact match on type and id wins over list members, and either wins over the parent. Without
// an id, asking for a base type that is not bound itself gives its first bound list member.
void* Container::ResolveRaw(TypeId type, std::string_view id, const InjectionScope* requester) {
  for (auto& binding : _bindings) {
    if (binding->type == type && binding->id == id) return Make(*binding);
  }
  for (auto& binding : _bindings) {
    if (binding->listOf == type && id.empty()) return binding->toList(Make(*binding));
  }
  return _parent ? _parent->ResolveRaw(type, id, requester) : nullptr;
}

bool Container::BindsHereRaw(TypeId type) const {
  for (const auto& binding : _bindings) {
    if (binding->type == type && binding->id.empty()) return true;
  }
  return false;
}

std::vector<void*> Container::ResolveListRaw(TypeId type) {
  std::vector<void*> list = _parent ? _parent->ResolveListRaw(type) : std::vector<void*>{};
  for (auto& binding : _bindings) {
    if (binding->listOf == type) list.push_back(binding->toList(Make(*binding)));
  }
  return list;
}

void Container::UnbindType(TypeId type) {
  for (auto it = _bindings.begin(); it != _bindings.end();) {
    Binding& binding = **it;
    if (binding.type == type || binding.listOf == type) {
      // Must come before the erase below frees the binding, or the destructor would follow a
      // dangling pointer.
      std::erase(_madeInOrder, &binding);
      if (binding.owned && binding.instance && binding.destroy) binding.destroy(binding.instance);
      it = _bindings.erase(it);
    } else {
      ++it;
    }
  }
}

template <typename Hook>
void Container::RunHook(const char* what, Binding& binding, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& exception) {
    _log.Error("{} of {} failed: {}", what, binding.type.name, exception.what());
  } catch (...) {
    _log.Error("{} of {} failed with an unknown exception", what, binding.type.name);
  }
}

void Container::Start() {
  if (_started) return;
  _started = true;
  for (auto& binding : _bindings) {
    if (binding->nonLazy || binding->withHooks) Make(*binding);
  }
  // Counted by index because a hook may bind more and move the vector's storage; the Binding
  // itself stays put behind its unique_ptr.
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = *_bindings[i];
    if (!binding.withHooks) continue;
    if (Initializable* hook = binding.asInitializable(Make(binding))) {
      RunHook("Initialise", binding, [hook] { hook->Initialize(); });
    }
  }
}

void Container::Tick() {
  if (!_started || _shutDown) return;
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = *_bindings[i];
    if (!binding.withHooks || !binding.instance) continue;
    if (Tickable* hook = binding.asTickable(binding.instance)) RunHook("Tick", binding, [hook] { hook->Tick(); });
  }
}

void Container::Shutdown() {
  if (!_started || _shutDown) return;
  _shutDown = true;
  // With three bindings i runs 2, 1, 0, and with none the body is skipped without wrapping.
  for (std::size_t i = _bindings.size(); i-- > 0;) {
    Binding& binding = *_bindings[i];
    if (!binding.withHooks || !binding.instance) continue;
    if (LateDisposable* hook = binding.asLateDisposable(binding.instance)) {
      RunHook("Late dispose", binding, [hook] { hook->LateDispose(); });
    }
  }
}

}  // namespace engine
