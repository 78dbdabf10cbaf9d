#pragma once

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Log;
}

namespace stelvane {

class Health;

/// A minion that, once hurt, swallows the minions it touches (never another swallower) and heals by what
/// they had left when the swallow has played.
class AbsorbOnContact final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnMinionTriggerEnter(engine::Collider& other) override;

 private:
  Injected<engine::Log> _log;
  Health* _health = nullptr;
  bool _reported = false;
};

}  // namespace stelvane
