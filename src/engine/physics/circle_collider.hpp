#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// A round trigger; under an uneven scale it takes the larger factor and stays round.
class CircleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  ColliderShape Shape() const override { return ColliderShape::Circle(_radius, _offset); }
  void Describe(Fields& fields) override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
