#pragma once

#include "engine/scene/ref.hpp"

namespace engine {
class Transform;
}

namespace stelvane {

/// What the black hole is released with: its damage per tick, the point it rises from, how long it holds,
/// its full scale (which also sets its reach), the scale it starts from and whether the doubled look is on.
struct BlackHoleSetting {
  double Attack = 0;
  engine::Ref<engine::Transform> VizuvPoint;
  float DamageDuration = 0;
  float DamageRange = 1;
  float InitialScale = 0.2f;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
