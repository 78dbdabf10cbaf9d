#pragma once

/// The kinds that the economy shares with the rest of the game.
namespace stelvane {

enum class CurrencyType : int { Gold = 1, Gem = 2 };
enum class RewardType : int { None = 0, Gold = 1, Gem = 2, Magic = 3 };
enum class ItemType : int { None = 0, Gold = 1, Gem = 2, Magic = 3 };
enum class IAPOperationStatus : int { Success = 0, Fail = 1 };
enum class SubscriptionType : int { None = 0, ResourceVIP = 1, BattleVIP = 2 };
enum class TutorialType : int { MagicUpgrade = 1, UltimateSkillRelease = 2, Training = 3 };
enum class DailyTaskType : int {
  None = 0,
  CollectQuickProfit = 1,
  CompleteNormalStage = 2,
  KillMinions = 3,
  UpgradeMagic = 4,
  WatchAd = 5,
};
/// Why a quick collect of training income was not paid; `None` when it was.
enum class ErrorResult : int { None = 0, NoEnoughStamina = 1, DailyLimit = 2, NeedTraining = 3 };
enum class RedPointType : int {
  None = 0,
  MainTrainingEntrance = 1,
  TrainingUnlock = 2,
  TrainingProfitOverLimit = 3,
  MainCodexTab = 4,
  CodexMinionTab = 5,
  CodexMinionItem = 6,
  CodexQuorathTab = 7,
  CodexQuorathItem = 8,
  MainSubscriptionEntrance = 9,
  SubscriptionResourceVipDailyReward = 10,
  SubscriptionBattleVipDailyReward = 11,
  MainSignInEntrance = 12,
  SignInReward = 13,
  MagicNotice = 14,
  MagicUpgrade = 15,
  MainDailyTaskEntrance = 16,
  DailyTask1Reward = 17,
  DailyTask2Reward = 18,
  DailyTask3Reward = 19,
};

}  // namespace stelvane
