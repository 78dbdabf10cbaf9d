/*
 * Fixes, at compile time, the text keys that code looks up in the language packs. Some keys are
 * complete and are used as they stand; the others hold a numbered placeholder and become a key
 * only after formatting. The member names are for the code alone and several differ from the
 * wording of their key, so a member can be renamed freely, while a changed string no longer finds
 * its entry in the packs.
 */
#pragma once

#include <string_view>

namespace stelvane {

/// The keys of the language packs that code builds texts from; "{0}" and "{1}" take ids, numbers or indices.
struct LocalizationConstant {
  static constexpr std::string_view UIClaimButton = "UI/ClaimButton";
  static constexpr std::string_view UIStaminaRemainCountLocaleKey = "UI/Stamina/RemainCount";
  static constexpr std::string_view UIStaminaRemainCountDisableLocaleKey = "UI/Stamina/RemainCountDisable";
  // A whole key, although its name says level: the level is not part of the key, as there is no
  // placeholder to fill.
  static constexpr std::string_view UIMagicLevel = "UI/Home/Magic/LevelText";
  static constexpr std::string_view UIMagicUnlockTips = "UI/Home/Magic/UnlockTips";
  // A separate family from the plain UnlockTips key above: the underscore belongs to the key, so 4
  // gives "UI/Home/Magic/UnlockTips_4".
  static constexpr std::string_view UIMagicUnlockTipsExt = "UI/Home/Magic/UnlockTips_{0}";
  static constexpr std::string_view UIMagicNotEquippedTips = "UI/Home/Magic/NotEquippedTips";
  // Takes two values, in this order: 3 and 1 give "Magic/Property_3_1", while swapping them gives
  // "Magic/Property_1_3", a different key.
  static constexpr std::string_view MagicPropertyName = "Magic/Property_{0}_{1}";
  static constexpr std::string_view MagicName = "Magic/Name_{0}";
  static constexpr std::string_view MagicDescription = "Magic/Describe_{0}";
  static constexpr std::string_view LevelText2 = "UI/StageText2";
  static constexpr std::string_view UISignInDayText = "UI/SignIn/DayText";
  static constexpr std::string_view UICodexKilledMinionDesc = "UI/Codex/KilledMonsterDesc";
  // The 2 here and the 3 below are fixed parts of the keys, not placeholders, so neither string is
  // to be formatted.
  static constexpr std::string_view UICodexKilledMinionDesc2 = "UI/Codex/KilledMonsterDesc2";
  static constexpr std::string_view UICodexKilledMinionDesc3 = "UI/Codex/KilledMonsterDesc3";
  // The packs' keys say Monster where the code says Minion, and Boss where it says Quorath; the
  // strings have to keep the packs' wording.
  static constexpr std::string_view MinionName = "MonsterName/{0}";
  static constexpr std::string_view MinionDesc = "MonsterDescribe/{0}";
  static constexpr std::string_view QuorathName = "BossName/{0}";
  static constexpr std::string_view QuorathDesc = "BossDescribe/{0}";
  static constexpr std::string_view UIVideoSaved = "UI/VideoSaved";
  static constexpr std::string_view UIAdsNotReadyTips = "UI/Ads/NotReadyTips";
  static constexpr std::string_view UINetworkTips = "UI/NetworkTips";
  static constexpr std::string_view UISignInClaim = "UI/SignIn/Claim";
  static constexpr std::string_view UITrainingUnChangedDesc = "UI/Training/UnChangedDesc";
  static constexpr std::string_view UITrainingChangedDesc = "UI/Training/ChangedDesc";
  static constexpr std::string_view UITrainingLevelText = "UI/Training/LevelText";
  static constexpr std::string_view UITrainingProfitPerMinText = "UI/Training/ProfitPerMinText";
  static constexpr std::string_view UITrainingQuickCollectLimitTips = "UI/Training/QuickCollectLimitTips";
  static constexpr std::string_view UITrainingDailyLimitText = "UI/Training/DailyLimitText";
  static constexpr std::string_view UITrainingNeedTrainingTips = "UI/Training/NeedTrainingTips";
  static constexpr std::string_view UITrainingCollectTimeLimit = "UI/Training/CollectTimeLimit";
  static constexpr std::string_view UISubscriptionDescGoogle = "UI/Subscription/SubscriptionDescGoogle";
  static constexpr std::string_view UISubscriptionCancelDescGoogle = "UI/Subscription/CancelDescGoogle";
  static constexpr std::string_view UISubscriptionMonthly = "UI/Subscription/Monthly";
  // No underscore comes before the number, unlike the spell keys: 2 gives
  // "UI/Subscription/WelcomeText2".
  static constexpr std::string_view UISubscriptionWelcomeText = "UI/Subscription/WelcomeText{0}";
  static constexpr std::string_view UIDailyTaskDesc = "UI/DailyTask/TaskDesc{0}";
  static constexpr std::string_view UICurrencyNoEnoughGem = "UI/Currency/NoEnoughGem";
  static constexpr std::string_view UIShopWelcomeText = "UI/Shop/WelcomeText{0}";
  static constexpr std::string_view UIShopRecommendText = "UI/Shop/RecommendText{0}";
  static constexpr std::string_view ItemName = "Item/Item_{0}";
  static constexpr std::string_view UICodexIdleSaveButtonText = "UI/Codex/SaveButton";
  static constexpr std::string_view UICodexVipSaveButtonText = "UI/Codex/SaveButtonVip";
  static constexpr std::string_view UICodexSaveButtonVipTips = "UI/Codex/SaveButtonVipTips";
};

}  // namespace stelvane
