#pragma once

namespace stelvane {

/// The physics layers of a battle, as templates give them by number. Spells find enemies by `Enemy`.
struct BattleLayers {
  static constexpr int Default = 0;
  static constexpr int Stelvane = 8;
  static constexpr int Enemy = 9;
  static constexpr int Magic = 10;
};

}  // namespace stelvane
