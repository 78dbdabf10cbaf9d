/*
 * Keeps a local position, rotation in degrees and scale, and derives the world matrix from them
 * when it is asked for. Setters mark the transform and those below it dirty, and LocalToWorld
 * rebuilds a dirty one after bringing its parents up to date. The matrix covers only x and y;
 * depth is kept beside it in `_worldZ`.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The columns are the x axis, the y axis and the translation. At 90 degrees with scale (2, 1), x
// becomes (0, 2) and y becomes (-1, 0).
glm::mat3 Compose(glm::vec3 position, float degrees, glm::vec3 scale) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  // Column-major: translation * rotation * scale.
  return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}
}  // namespace

void Transform::Invalidate() {
  if (_dirty) return;  // everything below was marked when this was
  _dirty = true;
  GameObject& object = GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i)->GetTransform().Invalidate();
}

void Transform::SetLocalPosition(glm::vec3 position) {
  _localPosition = position;
  Invalidate();
}
void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  Invalidate();
}
void Transform::SetLocalScale(glm::vec3 scale) {
  _localScale = scale;
  Invalidate();
}

const glm::mat3& Transform::LocalToWorld() const {
  if (_dirty) {
    const glm::mat3 local = Compose(_localPosition, _localRotation, _localScale);
    const GameObject* parent = GetGameObject().Parent();
    if (parent) {
      const Transform& above = parent->GetTransform();
      _localToWorld = above.LocalToWorld() * local;
      // Depth is a plain sum, untouched by the parent's rotation or scale: 5 above and 2 here give
      // 7. It is read after the parent's LocalToWorld, which refreshes it.
      _worldZ = above._worldZ + _localPosition.z;
    } else {
      _localToWorld = local;
      _worldZ = _localPosition.z;
    }
    _dirty = false;
  }
  return _localToWorld;
}

glm::vec3 Transform::Position() const {
  const glm::mat3& m = LocalToWorld();
  return {m[2][0], m[2][1], _worldZ};
}

void Transform::SetPosition(glm::vec3 position) {
  const GameObject* parent = GetGameObject().Parent();
  if (!parent) {
    SetLocalPosition(position);
    return;
  }
  const Transform& above = parent->GetTransform();
  const glm::vec2 local = above.InverseTransformPoint({position.x, position.y});
  above.LocalToWorld();
  // Depth is stored as a difference: world 7 under a parent at 5 becomes 2.
  SetLocalPosition({local.x, local.y, position.z - above._worldZ});
}

float Transform::Rotation() const {
  const glm::mat3& m = LocalToWorld();
  // The angle of the x axis, between -180 and 180, so a rotation set to 270 reads back as about
  // -90.
  return std::atan2(m[0][1], m[0][0]) / kDegrees;
}

void Transform::SetRotation(float degrees) {
  const GameObject* parent = GetGameObject().Parent();
  SetLocalRotation(parent ? degrees - parent->GetTransform().Rotation() : degrees);
}

glm::vec2 Transform::LossyScale() const {
  const glm::mat3& m = LocalToWorld();
  const float x = std::hypot(m[0][0], m[0][1]), y = std::hypot(m[1][0], m[1][1]);
  // A mirrored object keeps its sign on x.
  const float determinant = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  // A scale of (-2, 1) has determinant -2 and gives (-2, 1). A mirror on y is reported on x as
  // well: (1, -1) reads as (-1, 1).
  return {determinant < 0 ? -x : x, y};
}

glm::vec2 Transform::TransformPoint(glm::vec2 local) const {
  const glm::vec3 world = LocalToWorld() * glm::vec3(local, 1);
  return {world.x, world.y};
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 world) const {
  const glm::vec3 local = glm::inverse(LocalToWorld()) * glm::vec3(world, 1);
  return {local.x, local.y};
}

glm::vec2 Transform::Right() const {
  const glm::mat3& m = LocalToWorld();
  const glm::vec2 right{m[0][0], m[0][1]};
  const float length = glm::length(right);
  // A zero scale leaves no direction to normalise, so the unrotated axis is returned instead of
  // dividing by zero.
  return length > 0 ? right / length : glm::vec2(1, 0);
}

glm::vec2 Transform::Up() const {
  const glm::mat3& m = LocalToWorld();
  const glm::vec2 up{m[1][0], m[1][1]};
  const float length = glm::length(up);
  return length > 0 ? up / length : glm::vec2(0, 1);
}

void Transform::Describe(Fields& fields) {
  fields.Value("position", _localPosition);
  fields.Value("rotation", _localRotation);
  fields.Value("scale", _localScale);
  if (fields.Reading()) {
    // Invalidate returns at once on a dirty transform, so the flag is cleared first to make it
    // reach the children after new values are read.
    _dirty = false;
    Invalidate();
  }
}

}  // namespace engine
