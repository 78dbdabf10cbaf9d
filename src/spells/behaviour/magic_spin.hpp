#pragma once

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

/// Turns a part of a spell's look at a steady rate of game time, such as a swirl or an orbit, so that it
/// stands still while the battle is paused and crawls in bullet time.
class MagicSpin final : public engine::Component {
 public:
  float DegreesPerSecond() const { return _degreesPerSecond; }
  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  engine::Injected<engine::FrameClock> _clock;
  float _degreesPerSecond = 90;
};

}  // namespace stelvane
