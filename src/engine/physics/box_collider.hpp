#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// A rectangular trigger, `size` across in the object's own units.
class BoxCollider : public Collider {
 public:
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size);
  ColliderShape Shape() const override { return ColliderShape::Box(_size, _offset); }
  void Describe(Fields& fields) override;

 private:
  glm::vec2 _size{1, 1};
};

}  // namespace engine
