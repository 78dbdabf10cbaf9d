#pragma once

#include "engine/inject/injected.hpp"
#include "spells/behaviour/magic_base.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

/// A spell of the primary slot: it fires whenever the game clock has reached its next attack time and then
/// waits one attack interval. The clock is the scaled one, so bullet time slows the rhythm and a pause
/// stops it; after a stop the next attack time is 0 and the first release fires at once.
class PrimaryMagicBase : public MagicBase {
 public:
  bool ReleaseMagic() override;
  virtual void Fire() = 0;
  /// Seconds of game time between two volleys, buffs included.
  virtual float GetAttackInterval() const = 0;

 protected:
  engine::FrameClock& Clock() const { return *_clock; }

 private:
  engine::Injected<engine::FrameClock> _clock;
};

}  // namespace stelvane
