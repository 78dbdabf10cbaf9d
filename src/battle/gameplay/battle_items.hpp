#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace stelvane {

/// What the battle controller asks of the battle items: a drop at a kill, and a clean field after a battle.
class BattleItems {
 public:
  virtual ~BattleItems() = default;
  /// One item drawn from `items` by `weights` at `position`; with a `target` the pickup flies to it on its own.
  virtual void GenerateItem(const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& weights,
                            glm::vec3 position, engine::Transform* target) = 0;
  virtual void ResetState() = 0;
};

}  // namespace stelvane
