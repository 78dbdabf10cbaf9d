#pragma once

#include "engine/scene/component.hpp"

namespace stelvane {

/// What the Stelvane, the minions and the Quorath share: whether the unit is dead.
class Unit : public engine::Component {
 public:
  bool IsDie() const { return _isDie; }
  void SetIsDie(bool isDie) { _isDie = isDie; }

 protected:
  bool _isDie = false;
};

}  // namespace stelvane
