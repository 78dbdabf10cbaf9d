/*
 * Keeps the minion and its transform as pointers for derived behaviours.
 */
#include "battle/minion/minion_behavior.hpp"

#include "battle/minion/minion.hpp"

namespace stelvane {

void BaseMinionBehavior::Initialize(Minion& minion) {
  _minion = &minion;
  CachedTransform = &minion.GetTransform();
}

}  // namespace stelvane
