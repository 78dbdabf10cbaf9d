/*
 * Builds game objects from template addresses and keeps a map of the templates loaded so far. A
 * cached address is built within the call; any other is first loaded through ResSystem and built
 * in its answer. Both paths share `Instantiate`, which turns an exception into a logged null, so
 * that `failed` can run in place of `completion`.
 */
#include "framework/resources/template_factory.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

engine::GameObject* TemplateFactory::Instantiate(const std::string& address, const engine::TemplateNode& node,
                                                 engine::GameObject* parent) {
  try {
    return _instantiator->Instantiate(node, parent, _container);
  } catch (const std::exception& error) {
    _log->Error("Failed to create an instance of {}: {}", address, error.what());
    return nullptr;
  }
}

engine::GameObject* TemplateFactory::Create(std::string_view address, engine::GameObject* parent, Completion completion,
                                            std::function<void()> failed) {
  // The map's transparent comparator finds a string view without building a string.
  if (auto cached = _templateCache.find(address); cached != _templateCache.end()) {
    engine::GameObject* instance = Instantiate(cached->first, *cached->second, parent);
    if (instance && completion) completion(instance);
    if (!instance && failed) failed();
    return instance;
  }
  // The parent may be destroyed while the template loads; the instance is then not made.
  const bool hasParent = parent != nullptr;
  _resSystem->LoadTemplateAsync(
      address, [this, address = std::string(address), parent = Ref<engine::GameObject>(parent), hasParent,
                completion = std::move(completion), failed = std::move(failed)](const engine::TemplateNode* node) {
        const auto fail = [&failed] {
          if (failed) failed();
        };
        if (!node) return fail();  // the load has said why
        // Stored before the parent check, so that a lost parent does not cost the next request
        // another load. Requests that overlap each load the template, and the later answer
        // overwrites the entry.
        _templateCache.insert_or_assign(address, node);
        // An emptied reference looks the same as a parent that was null from the start.
        // `hasParent` tells them apart: the first fails, the second builds an object with no
        // parent.
        if (hasParent && !parent) {
          _log->Warning("The parent of {} was destroyed while the template loaded", address);
          return fail();
        }
        engine::GameObject* instance = Instantiate(address, *node, parent.Get());
        if (!instance) return fail();
        if (completion) completion(instance);
      });
  return nullptr;
}

}  // namespace stelvane
