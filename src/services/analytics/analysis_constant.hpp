/*
 * Holds the texts that analytics calls send as event names and JSON keys, all fixed at compile
 * time. The member names are for code alone and often differ from the text, so renaming a member
 * is harmless while editing its text starts a new event or key on the receiving side.
 * AnalysisSystem and the attribution handlers copy the views into std::string where a JSON key is
 * needed. Two of the texts hold a {0} placeholder, and they are treated differently.
 */
#pragma once

#include <string_view>

namespace stelvane {

/// Every name the game reports to its analytics: events, user-property keys, super-property keys and
/// parameter names. The texts are what the analytics dashboards already know, spellings included.
struct AnalysisConstant {
  // Events.
  static constexpr std::string_view DeepLinkActive = "DeeplinkActive";
  static constexpr std::string_view UserTypeUpdate = "UserTypeUpdate";
  // LevelStart carries just the quorath id; LevelOver adds the phase reached and the way the stage
  // ended.
  static constexpr std::string_view LevelStart = "LevelStart";
  static constexpr std::string_view LevelOver = "LevelOver";
  // The train pair mirrors the level pair, but TrainOver carries the train level in place of a
  // phase and an over type.
  static constexpr std::string_view TrainStart = "TrainStart";
  static constexpr std::string_view TrainOver = "TrainOver";
  static constexpr std::string_view Revive = "Revive";
  static constexpr std::string_view GoldExchange = "GoldExchange";
  static constexpr std::string_view SignIn = "SignIn";
  static constexpr std::string_view TrainClaim = "TrainClaim";
  // RewardAdView goes out from EnterAdScene and RewardAdDone from AdRewardReceived. Both carry the
  // same two parameters, so views and rewards can be compared scene by scene.
  static constexpr std::string_view RewardAdView = "RewardAdView";
  static constexpr std::string_view RewardAdDone = "RewardAdDone";
  static constexpr std::string_view IntAdDone = "IntAdDone";
  static constexpr std::string_view PurchaseClick = "PurchaseClick";
  static constexpr std::string_view GemGet = "GemGet";
  static constexpr std::string_view GemUse = "GemUse";
  static constexpr std::string_view BossGet = "BossGet";
  static constexpr std::string_view BossSave = "BossSave";
  static constexpr std::string_view Online30m = "Online30m";
  static constexpr std::string_view Online40m = "Online40m";
  static constexpr std::string_view Online50m = "Online50m";
  static constexpr std::string_view Online60m = "Online60m";
  static constexpr std::string_view QuestFinish = "QuestFinish";
  static constexpr std::string_view ImgDownloadStart = "ImgDownloadStart";
  static constexpr std::string_view ImgDownloadSuccess = "ImgDownloadSuccess";
  static constexpr std::string_view ImgDownloadFail = "ImgDownloadFail";
  static constexpr std::string_view PurchaseSuccess = "PurchaseSuccess";
  static constexpr std::string_view PurchaseFailed = "PurchaseFailed";
  // The ad listener's three revenue events.
  static constexpr std::string_view AdImpression = "ad_impression";
  static constexpr std::string_view AdImpressionRevenue = "Ad_Impression_Revenue";
  static constexpr std::string_view TotalAdsRevenue001 = "Total_Ads_Revenue_001";

  // User properties.
  static constexpr std::string_view GetSingularDeepLink = "get_singular_deepLink";
  static constexpr std::string_view FirstStartTime = "first_start_time";
  // This key and the next are counters: AnalysisSystem adds 1 to them through UserAdd, rather than
  // setting a total.
  static constexpr std::string_view TotalRewardAdCount = "total_rewad_count";
  static constexpr std::string_view TotalInterstitialAdCount = "total_intad_count";
  // The text speaks of characters, but QuorathPassed is what adds 1 to it.
  static constexpr std::string_view TotalQuorathPassed = "total_char_count";
  // A template, not a finished key: CountMagicLevel fills {0} with the magic id, so id 7 is meant
  // to give magic_level_count_7, a property of its own.
  static constexpr std::string_view MagicLevelCount = "magic_level_count_{0}";
  // Receives prices, not a number of purchases: 4.99 followed by 0.99 adds about 5.98, not 2.
  static constexpr std::string_view TotalPurchaseCount = "total_purchase_count{0}";

  // Super properties.
  static constexpr std::string_view DeeplinkId = "DeeplinkId";
  static constexpr std::string_view UID = "UID";

  // Parameters.
  static constexpr std::string_view QuorathId = "bossid";
  static constexpr std::string_view QuorathImageId = "bosspicid";
  static constexpr std::string_view StagePhase = "levelphase";
  static constexpr std::string_view OverType = "overtype";
  static constexpr std::string_view ReviveCount = "revivecount";
  static constexpr std::string_view ReviveType = "revivetype";
  static constexpr std::string_view SignInDay = "timeid";
  static constexpr std::string_view ClaimType = "claimtype";
  static constexpr std::string_view AdSceneId = "revid";
  static constexpr std::string_view TrainLevel = "trainlevel";
  // Goes with PurchaseClick and PurchaseSuccess; PurchaseFailed carries a reason instead.
  static constexpr std::string_view Price = "orderamount";
  static constexpr std::string_view OrderId = "ordernum";
  static constexpr std::string_view ProductId = "shopid";
  static constexpr std::string_view FailedReason = "failreason";
  static constexpr std::string_view GemGetSceneId = "getscene";
  static constexpr std::string_view GemGetAmount = "getnum";
  static constexpr std::string_view GemUseSceneId = "usescene";
  static constexpr std::string_view GemUseAmount = "usenum";
  static constexpr std::string_view DailyTaskId = "questid";
  static constexpr std::string_view DeeplinkChannel = "deeplinkchannel";
  static constexpr std::string_view DeeplinkStatus = "deeplinkstatus";
  // The attribution handlers send 0 here for an organic player and 1 for a campaign one.
  static constexpr std::string_view DeeplinkTypeId = "deeplinkid";
};

}  // namespace stelvane
