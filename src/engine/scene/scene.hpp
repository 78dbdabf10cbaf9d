#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Container;
class GameObject;
class Log;

/// Every game object of one game, and the parts of the frame that walk them: starts and updates, the
/// routines, and the deferred destruction at the end of the frame. Objects may be made, switched off or
/// destroyed during any walk.
class Scene {
 public:
  Scene(Log& log, FrameClock& clock);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// A new active object with a plain transform, under `parent` or at the root.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// A new active object whose transform is `TransformType` (a rect transform for the interface).
  template <typename TransformType>
  GameObject* CreateObjectWith(std::string name, GameObject* parent = nullptr) {
    GameObject* object = NewObject(std::move(name), parent);
    AttachTransform(*object, std::make_unique<TransformType>());
    return object;
  }

  /// A new active object with the given transform component.
  GameObject* CreateObjectWithTransform(std::string name, GameObject* parent, std::unique_ptr<Component> transform) {
    GameObject* object = NewObject(std::move(name), parent);
    AttachTransform(*object, std::move(transform));
    return object;
  }
  /// Starts a new life for a pooled object and everything below it: references to the old life read as
  /// null from now on, and what the old life owned (routines, tweens, subscriptions) is dropped.
  void Renew(GameObject& object);

  /// Destroys at the end of the frame; asking twice is harmless.
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  std::size_t RootCount() const { return _roots.size(); }
  GameObject* Root(std::size_t index) const { return _roots[index].get(); }
  /// A root by name, or a path below it ("UIRoot/TierA - Layer/MainScreen").
  GameObject* Find(std::string_view path) const;

  Log& GetLog() const { return _log; }
  FrameClock& Clock() const { return _clock; }
  SlotTable& Slots() { return _slots; }
  RoutineRunner& Routines() { return _routines; }
  Container* GetContainer() const { return _container; }
  void SetContainer(Container* container) { _container = container; }

  /// The component part of the frame: first frames, then updates.
  void UpdateComponents();
  /// The routine part of the frame.
  void StepRoutines();
  /// The end of the frame: destroys what was asked for.
  void FlushDestroyed();
  /// Stops every routine, then destroys every object. Nothing runs afterwards.
  void Shutdown();

  std::size_t UpdatingCount() const { return _updating.size(); }

  /// Calls `hook` and logs what escapes it, naming the component's object.
  template <typename Hook>
  void Guard(const char* what, const Component& component, Hook&& hook);

 private:
  friend class Component;
  friend class GameObject;

  GameObject* NewObject(std::string name, GameObject* parent);
  void AttachTransform(GameObject& object, std::unique_ptr<Component> transform);
  void Register(Object& object, void* target);
  void SetLive(Component& component, bool live);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void LogFailure(const char* what, const Component& component, const char* message);

  Log& _log;
  FrameClock& _clock;
  SlotTable _slots;
  RoutineRunner _routines;
  Container* _container = nullptr;
  std::vector<std::unique_ptr<GameObject>> _roots;
  std::vector<Component*> _updating;
  std::vector<Component*> _starting;
  std::vector<Handle> _pendingObjects;
  std::vector<Handle> _pendingComponents;
  bool _shutDown = false;
};

}  // namespace engine

#include "engine/scene/component.hpp"

#include <exception>

namespace engine {
template <typename Hook>
void Scene::Guard(const char* what, const Component& component, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& exception) {
    LogFailure(what, component, exception.what());
  } catch (...) {
    LogFailure(what, component, "unknown exception");
  }
}
}  // namespace engine
