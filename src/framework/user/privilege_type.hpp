#pragma once

#include <cstdint>

namespace stelvane {

/// The privileges that the subscriptions grant, as bits; the two subscription sets are unions of them.
enum class PrivilegeType : std::int32_t {
  None = 0,
  NoInterstitialAd = 1,
  QuickProfit = 2,
  UpgradeTrainingProfitMaxTime = 4,
  AddFreeReviveCount = 8,
  GainBuffsAutomatically = 16,
  ReduceDebuffDuration = 32,
  UltimateSkillChargeImmediate = 64,
  SaveHitVideo = 128,
  ResourceVIP = 1 | 2 | 4 | 128,
  BattleVIP = 8 | 16 | 32 | 64,
};

constexpr PrivilegeType operator|(PrivilegeType a, PrivilegeType b) {
  return static_cast<PrivilegeType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace stelvane
