#pragma once

#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"

#include <string>

namespace engine {

class Fields;
class GameObject;
class Transform;

/// A part of a game object with a life of its own: it is injected, woken once at its object's first
/// activation, enabled and disabled with its object, started before its first update and updated each
/// frame. A component that does not override `Update` costs nothing per frame. Hooks that throw are
/// logged and end that call only.
class Component : public Object {
 public:
  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy, and not yet destroyed.
  bool IsActiveAndEnabled() const { return _live; }

  template <typename T>
  T* GetComponent() const;

  /// Starts a routine owned by this component: it runs to its first wait now and ends when its object
  /// is deactivated or the component destroyed. Disabling the component alone leaves it running.
  RoutineId StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Lists the fields that a template may set, once.
  virtual void Describe(Fields& fields);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() { _wantsUpdate = false; }
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _live = false;  // the last state told to OnEnable/OnDisable
  bool _wantsUpdate = true;
  int _updateSlot = -1;
  int _startSlot = -1;
};

}  // namespace engine

#include "engine/scene/game_object.hpp"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
}  // namespace engine
