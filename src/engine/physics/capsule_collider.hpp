#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// A trigger shaped like a box with round ends: `size` is its full extent, and the short side is the ends'
/// diameter. It stands upright unless `horizontal`.
class CapsuleCollider : public Collider {
 public:
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size);
  bool Horizontal() const { return _horizontal; }
  ColliderShape Shape() const override {
    return ColliderShape::Capsule(_size, _horizontal ? CapsuleDirection::Horizontal : CapsuleDirection::Vertical,
                                  _offset);
  }
  void Describe(Fields& fields) override;

 private:
  glm::vec2 _size{0.5f, 1};
  bool _horizontal = false;
};

}  // namespace engine
