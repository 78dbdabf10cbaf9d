#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

class MagicShowFrostArea;

/// A preview's loop of areas: one sets off at once and another at every interval, taking the areas in turn.
/// It goes by the game's clock, so it stands still while the game's time does.
class MagicShowFrostAreaVizuv final : public engine::Component {
 public:
  static constexpr float AttackInterval = 2;
  float GetAttackInterval() const { return AttackInterval; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  std::vector<Ref<MagicShowFrostArea>> _areas;
  Injected<engine::FrameClock> _clock;
  float _time = 0;
  float _nextAttackTime = 0;
  std::size_t _index = 0;
};

}  // namespace stelvane
