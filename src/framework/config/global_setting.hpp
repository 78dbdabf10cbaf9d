#pragma once

#include <cstdint>

namespace stelvane {

/// The designer-tuned global numbers: stamina, gem gifts, starting balances, interstitial pacing, the
/// revive price and the subscriptions' daily gems. Filled once at start-up from the table "GlobalConfig";
/// every reader shares the one instance, and nothing writes it afterwards. Durations are in seconds.
struct GlobalSetting {
  std::int32_t MaxSp = 0;
  std::int32_t GrowInterval = 0;
  std::int32_t ConsumeSpPerLevel = 0;
  std::int32_t RewardSpPerLevel = 0;
  std::int32_t SpAddLimitByAd = 0;
  std::int32_t SpAddByAd = 0;
  std::int32_t GemCostForSp = 0;
  std::int32_t SpAddByGem = 0;
  std::int32_t FreeGem = 0;
  std::int32_t FreeGemInterval = 0;
  std::int32_t GemAddByAd = 0;
  std::int32_t GemAddLimitByAd = 0;
  std::int32_t InitedGold = 0;
  std::int32_t InitedGem = 0;
  std::int32_t UnlockInterstitialAdLevel = 0;
  std::int32_t InterstitialAdCd = 0;
  std::int32_t ReviveGemCost = 0;
  std::int32_t SubscriptionResourceVIPDailyGemReward = 0;
  std::int32_t SubscriptionBattleVIPDailyGemReward = 0;

  friend bool operator==(const GlobalSetting&, const GlobalSetting&) = default;
};

}  // namespace stelvane
