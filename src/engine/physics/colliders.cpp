/*
 * Gives the three collider kinds their setters and field descriptions; a setter stores its value
 * and then has the base class pass the new outline on.
 */
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  // Must follow the assignment, since `ShapeChanged` builds the outline from the stored radius.
  ShapeChanged();
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("radius", _radius);
}

void BoxCollider::SetSize(glm::vec2 size) {
  _size = size;
  ShapeChanged();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("size", _size);
}

void CapsuleCollider::SetSize(glm::vec2 size) {
  _size = size;
  ShapeChanged();
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("size", _size);
  fields.Value("horizontal", _horizontal);
}

}  // namespace engine
