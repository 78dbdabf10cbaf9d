#include "engine/physics/collider.hpp"

#include "engine/physics/contact_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

#include <cmath>
#include <numbers>

namespace engine {

void Collider::SetOffset(glm::vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_entry >= 0) _system->World().SetShape(_id, Shape());
}

Pose Collider::CurrentPose() const {
  const Transform& transform = GetTransform();
  const glm::mat3& matrix = transform.LocalToWorld();
  Pose pose;
  pose.position = {matrix[2][0], matrix[2][1]};
  pose.rotation = std::atan2(matrix[0][1], matrix[0][0]);
  pose.scale = transform.LossyScale();
  return pose;
}

void Collider::Teleport() {
  if (_entry < 0) return;
  _lastPose = CurrentPose();
  _system->World().Teleport(_id, _lastPose);
}

void Collider::Describe(Fields& fields) { fields.Value("offset", _offset); }

void Collider::OnEnable() { _system->Add(*this); }

void Collider::OnDisable() {
  if (_entry >= 0) _system->World().SetEnabled(_id, false);
}

void Collider::OnDestroy() { _system->Remove(*this); }

}  // namespace engine
