#pragma once

#include <cstdint>

namespace stelvane {

/// One battle item as it takes effect: which, for how long, and whether it helps the player.
struct ItemInfo {
  std::int32_t Id = 0;
  /// Seconds of game time; 0 for an item that acts once and keeps no timer.
  float Duration = 0;
  bool IsBuff = true;
};

/// The battle items by id.
namespace ItemConstant {
inline constexpr std::int32_t PrimaryMagicUpgrade = 1;
inline constexpr std::int32_t SecondaryMagicUpgrade = 2;
inline constexpr std::int32_t DoubleDamage = 3;
inline constexpr std::int32_t ForceKnockBack = 4;
inline constexpr std::int32_t EnemySpeedDown = 5;
inline constexpr std::int32_t EnemyScale = 6;
inline constexpr std::int32_t EnemySpeedUp = 7;
inline constexpr std::int32_t StelvaneSpeedDown = 8;
inline constexpr std::int32_t Invincible = 9;
inline constexpr std::int32_t UltimateSkillCharge = 10;
}  // namespace ItemConstant

}  // namespace stelvane
