#pragma once

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Transform;
}

namespace stelvane {

struct StelvaneSetting;

/// What the battle's flow asks of the player's unit: enter and start a phase, stop shooting or following the
/// finger before a dialog, be hittable or not, die and come back, and be cleaned after a battle. The unit's
/// component implements it, so the flow does not depend on how the unit moves or shoots.
class PlayerUnit {
 public:
  virtual ~PlayerUnit() = default;

  /// Once, right after the unit was made.
  virtual void Initialize(glm::vec3 idlePosition, float scale) = 0;
  /// `completion` runs once the entry has finished; it may be empty.
  virtual void EnterGame(const StelvaneSetting& setting, bool resetPosition, std::function<void()> completion) = 0;
  virtual void StartGame() = 0;
  virtual void EnterAndStartGame(const StelvaneSetting& setting, bool resetPosition,
                                 std::function<void()> completion) = 0;
  virtual void StopShooting() = 0;
  /// The unit stops following the finger until the next press.
  virtual void CancelMove() = 0;
  /// Marks the finger as lifted without the bullet time a real release starts.
  virtual void TriggerPressUp() = 0;
  virtual void SetInvincible(bool invincible) = 0;
  virtual void Revive() = 0;
  virtual void ResetState() = 0;
  virtual bool IsDead() const = 0;
  virtual engine::Transform& UnitTransform() const = 0;
};

}  // namespace stelvane
