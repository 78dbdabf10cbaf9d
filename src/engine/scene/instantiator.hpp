#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Component;
class ComponentRegistry;
class Container;
class GameObject;
class Scene;
class TemplateLibrary;
struct TemplateNode;

/// Builds objects from templates: the whole tree first, then every field (so references reach any object
/// of the template), then the template's own container from its installers, then the collaborators, and
/// last the activation that wakes and enables it. A template that cannot be built leaves nothing behind.
class Instantiator {
 public:
  Instantiator(Scene& scene, const ComponentRegistry& registry, TemplateLibrary& library)
      : _scene(scene), _registry(registry), _library(library) {}

  /// Throws TemplateError (or MissingBinding) with the template's address and line.
  GameObject* Instantiate(std::string_view address, GameObject* parent, Container* container = nullptr);
  GameObject* Instantiate(const TemplateNode& node, GameObject* parent, Container* container = nullptr);

  TemplateLibrary& Library() const { return _library; }
  const ComponentRegistry& Registry() const { return _registry; }
  Scene& GetScene() const { return _scene; }

 private:
  // Components whose collaborators are filled only after the template's own installers have run.
  static void Adopt(GameObject& object, std::unique_ptr<Component> component);

  Scene& _scene;
  const ComponentRegistry& _registry;
  TemplateLibrary& _library;
};

}  // namespace engine
