/*
 * Ties a collider's life to the contact system: the enable, disable and destroy callbacks add,
 * switch and remove it there, while a change of shape goes straight to the contact world. The list
 * of listeners is cached here and read by the system when it tells contacts.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/contact_system.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

#include <cmath>
#include <numbers>

namespace engine {

void Collider::SetOffset(glm::vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // Before the first enable there is no entry and `_id` names nothing yet; the system reads the
  // shape itself when it adds the collider.
  if (_entry >= 0) _system->World().SetShape(_id, Shape());
}

Pose Collider::CurrentPose() const {
  const Transform& transform = GetTransform();
  const glm::mat3& matrix = transform.LocalToWorld();
  Pose pose;
  pose.position = {matrix[2][0], matrix[2][1]};
  // The first column is the turned x axis: after a quarter turn it is (0, 1), and atan2(1, 0)
  // gives pi / 2.
  pose.rotation = std::atan2(matrix[0][1], matrix[0][0]);
  pose.scale = transform.LossyScale();
  return pose;
}

void Collider::Teleport() { _system->Teleport(*this); }

const std::vector<Collider::Listener>& Collider::Listeners() {
  const auto& components = GetGameObject().Components();
  // `_seenComponents` starts at SIZE_MAX, so the first call scans.
  bool stale = components.size() != _seenComponents;
  for (std::size_t i = 0; !stale && i < _listeners.size(); ++i) stale = !_listeners[i].handle.Alive();
  if (stale) {
    // A part added changes the count and a part destroyed kills its handle, so either is noticed.
    _listeners.clear();
    for (const auto& component : components)
      if (auto* listener = dynamic_cast<TriggerListener*>(component.get()))
        _listeners.push_back({component->GetHandle(), component.get(), listener});
    _seenComponents = components.size();
  }
  return _listeners;
}

void Collider::Describe(Fields& fields) { fields.Value("offset", _offset); }

void Collider::OnEnable() { _system->Add(*this); }

void Collider::OnDisable() { _system->Switch(*this, false); }

void Collider::OnDestroy() { _system->Remove(*this); }

}  // namespace engine
