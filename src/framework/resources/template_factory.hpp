#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/engine_names.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
struct TemplateNode;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Makes objects from template addresses through the container, so that their components get their
/// collaborators. A template is loaded once and kept: the first request for an address answers on a later
/// frame, every later one at once. A template that failed to load is not kept, so a later request tries again.
class TemplateFactory {
 public:
  using Completion = std::function<void(engine::GameObject* instance)>;

  explicit TemplateFactory(engine::Container* container) : _container(container) {}

  /// The instance when the template is cached (`completion` has run by then), else null; the instance then
  /// comes through `completion` once the template has loaded. Nothing is made, and `completion` never runs,
  /// when the template cannot be loaded or built, or when `parent` is gone by the time it has loaded; `failed`
  /// runs then instead, so a caller waiting for the instance can give up.
  engine::GameObject* Create(std::string_view address, engine::GameObject* parent, Completion completion,
                             std::function<void()> failed = {});

  bool IsCached(std::string_view address) const { return _templateCache.contains(address); }

 private:
  engine::GameObject* Instantiate(const std::string& address, const engine::TemplateNode& node,
                                  engine::GameObject* parent);

  Injected<ResSystem> _resSystem;
  Injected<engine::Instantiator> _instantiator;
  Injected<engine::Log> _log;
  engine::Container* _container;
  std::map<std::string, const engine::TemplateNode*, std::less<>> _templateCache;
};

}  // namespace stelvane
