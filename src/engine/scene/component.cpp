/*
 * Passes a component's switching and its routines on to the scene, with the component's own handle
 * as the routines' owner.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Otherwise only the flag changes: a component that is not yet awake, or whose object is
  // inactive, is not made live by this call.
  if (_gameObject->ActiveInHierarchy() && _awake && !DestroyRequested()) GetScene().SetLive(*this, enabled);
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
  if (!_live) {
    GetScene().GetLog().Warning("A routine cannot start on '{}': it is not active", _gameObject->Path());
    return {};
  }
  return GetScene().Routines().Start(GetHandle(), std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) { GetScene().Routines().Stop(id); }

void Component::StopAllRoutines() { GetScene().Routines().StopOwnedBy(GetHandle()); }

void Component::Describe(Fields&) {}

}  // namespace engine
