#pragma once

#include <optional>

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

class Health;

/// A minion that becomes immune to damage for a while at fixed intervals, with a mark that shows it.
class Invincibility final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnEnableBehavior() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

 private:
  Routine Cycle();
  void SetImmune(bool immune);
  void Stop();

  float _invincibleInterval = 10;
  float _invincibleDuration = 2;
  engine::GameObject* _immunityMarker = nullptr;
  Health* _health = nullptr;
  std::optional<RoutineId> _routine;
};

}  // namespace stelvane
