#pragma once

#include "battle/minion/minion_behavior.hpp"

namespace stelvane {

/// A minion that turns the minions it touches back sideways, towards the middle of the field when it stands
/// to one side of it.
class MinionCollision final : public BaseMinionBehavior {
 public:
  void OnMinionTriggerEnter(engine::Collider& other) override;
};

}  // namespace stelvane
