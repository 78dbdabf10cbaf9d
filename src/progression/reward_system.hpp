#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/reward_info.hpp"

namespace engine {
class Log;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class CurrencySystem;
class FlagSystem;
class MagicSystem;
class ResSystem;
class SaveSystem;
class StageSystem;
class TimeUtils;
struct DateTime;
struct GlobalSetting;
struct StageWonSignal;

/// Gold and gems that battle results paid and the home screen has not counted up yet. Kept for the run only.
struct StashUIReward {
  double Gold = 0;
  double Gem = 0;
};

/// The one place through which every reward is granted. It also holds the current stage's reward row (the
/// gold a gem buys and the three daily tasks' rewards), the stash of battle rewards for the home screen's
/// count-up, and the free gems of the shop.
class RewardSystem {
 public:
  static constexpr std::string_view GoldStageConfigAddress = "GoldStageConfig";
  static constexpr std::string_view FreeGemTimeKey = "reward_free_gem_time";
  static constexpr int GemGetSceneFree = 3;
  static constexpr int GemGetSceneFreeByAd = 4;

  /// Reads the current stage's reward row and ends once it is read (or could not be: start-up goes on with
  /// the row it has, and the reason is logged).
  Routine Initialize();
  void OnStageWon(const StageWonSignal& signal);
  /// Reads record `levelId` - 1 of the table, or its last record when there is none such.
  void LoadGoldStageConfig(int levelId, std::function<void()> onCompleted);
  /// The same reading on bytes at hand; false (with the reason logged) when the table is damaged.
  bool ReadGoldStageConfig(std::span<const std::byte> bytes, int levelId);

  /// Gold and gems go into the balances without the value-changed signal; a spell is unlocked.
  void AssignReward(RewardType type, double amount);
  void AssignReward(const std::vector<RewardInfo>& rewards);

  void StashRewardForUI(RewardType type, double amount);
  const std::optional<StashUIReward>& GetStashUIReward() const { return _stashUIReward; }
  void ClearStashReward();

  const std::optional<std::string>& Gem2Gold() const { return _gem2Gold; }
  double Task1RewardGold() const { return _task1RewardGold; }
  double Task2RewardGold() const { return _task2RewardGold; }
  std::int32_t Task3RewardGem() const { return _task3RewardGem; }

  static std::string GetRewardItemAssetPath(const RewardInfo& reward);
  void LoadRewardItemIcon(const RewardInfo& reward,
                          std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded);

  void ReceiveFreeGems();
  void ReceiveFreeGemsByAd();
  /// The local time of the last free claim; none before the first.
  std::optional<DateTime> GetLatestGemReceivedTime() const;
  /// Seconds until the free claim opens again, 0 when it is open (never negative, also with the clock set
  /// back: the wait is then at most one interval from now).
  std::int64_t GetFreeGemRemainSeconds() const;

 private:
  Injected<SaveSystem> _saveSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<ResSystem> _resSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<GlobalSetting> _globalSetting;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};
  Injected<MagicSystem> _magicSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};

  std::optional<std::string> _gem2Gold;
  double _task1RewardGold = 0;
  double _task2RewardGold = 0;
  std::int32_t _task3RewardGem = 0;
  std::optional<StashUIReward> _stashUIReward;
};

}  // namespace stelvane
