#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

class MagicShowLaserBeam;

/// A preview's loop of a beam: it fires at once and again at every interval, by the game's clock.
class MagicShowLaserBeamVizuv final : public engine::Component {
 public:
  static constexpr float AttackInterval = 3;
  float GetAttackInterval() const { return AttackInterval; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  Ref<MagicShowLaserBeam> _laserBeam;
  Injected<engine::FrameClock> _clock;
  float _time = 0;
  float _nextAttackTime = 0;
};

}  // namespace stelvane
