#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/stage/stage_phase_info.hpp"
#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"

namespace engine {
class Log;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class CodexSystem;
class FlagSystem;
class ImageSystem;
class PrivilegeSystem;
class QuorathSystem;
class RedPointSystem;
class ResSystem;
class RewardSystem;
class RoutineHost;
class SaveSystem;
class StageInfo;
class StageSystem;
class StaminaSystem;
class TimeUtils;
struct StageWonSignal;

/// Training: an idle income whose gold per minute is fixed by the highest training level ever reached. The
/// income accrues from the last collect up to a cap; a quick collect pays 480 minutes of it at once for
/// stamina, a few times a day. It owns the training save keys, reads the level files and raises the
/// training badges.
///
/// Collecting always pays at the best level's rate, which it keeps loaded itself, whatever level another
/// screen loaded last. A best level beyond the last level file is paid at the highest file there is.
class TrainingSystem final : public engine::Initializable {
 public:
  static constexpr std::string_view MaxLevelKey = "t_max_level";
  static constexpr std::string_view CollectTimeKey = "t_collect_time";
  static constexpr std::string_view FirstFlagKey = "t_first_flag";
  using LevelCompletion = std::function<void(std::shared_ptr<const TrainingStagePhaseInfo>)>;

  /// Listens for won stages and loads the best level's rate.
  void Initialize() override;
  void OnStageWon(const StageWonSignal& signal);

  bool IsOpened() const;
  bool HasTrained() const { return GetTrainingMaxLevel() > 0; }
  std::int32_t GetTrainingMaxLevel() const;
  /// True once, for the very first run.
  bool CheckIsFirstTraining();
  /// The stage a training battle is fought on: a normal stage below the current one drawn at random (stage 1
  /// while the current one is 1), with the boss bound to it, and no phases: the levels come from their files.
  /// A drawn stage that has no boss bound to it gives way to the current stage.
  std::shared_ptr<StageInfo> GetTrainingStageInfo();
  /// The picture of the boss's latest codex entry, or none when the codex holds no picture of it.
  std::optional<std::int32_t> GetTrainingQuorathImage(std::int32_t quorathId);
  /// Records the level the last run reached; a new best starts the income clock if it has not started.
  void EndTraining(std::int32_t currentLevel);

  /// The gold per minute of a level, for display; also kept as `ProfitPerMin`. Always answers: 0 for level
  /// 0, or when no level file can be read at all.
  void LoadProfitPerHour(std::int32_t level, std::function<void(double)> onSuccess);
  /// The level's file, or that of the highest level below it that has one; none when there is none at all.
  void LoadTrainingLevelInfo(std::int32_t level, LevelCompletion onLoaded);
  /// The next level's file, or none when it has no file: the climb of levels ends there.
  void PreloadNextTrainingLevelInfo(std::int32_t currentLevel, LevelCompletion onLoaded);

  /// Seconds of income accrued, from 0 up to the cap.
  std::int64_t GetTrainingCollectTimeDuration() const;
  std::int64_t GetTrainingQuickCollectSecond() const;
  std::int32_t GetTrainingQuickCollectHour() const;
  std::int32_t GetTrainingQuickCollectMin() const;
  std::int32_t GetTrainingQuickCollectDailyLimit() const;

  /// Pays the accrued gold and restarts the clock; pays nothing and keeps the clock while the best level's
  /// rate is not known yet.
  double Collect();
  ErrorResult QuickCollect();
  void CheckProfit();

  /// The gold per minute of the best level, once loaded.
  bool IsBestRateReady() const;
  double BestProfitPerMin() const { return _bestProfitPerMin; }

  std::int32_t CurrentLevel = 0;
  double ProfitPerMin = 0;

 private:
  static std::string LevelAddress(std::int32_t level);
  Routine FindAndLoad(std::int32_t level, LevelCompletion onLoaded);
  Routine Load(std::int32_t level, LevelCompletion onLoaded);
  void LoadBestRate();

  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<ResSystem> _resSystem;
  Injected<RoutineHost> _routineHost;
  Injected<RewardSystem> _rewardSystem;
  Injected<StaminaSystem> _staminaSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<PrivilegeSystem> _privilegeSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<QuorathSystem> _quorathSystem{kOptional};
  Injected<CodexSystem> _codexSystem{kOptional};
  Injected<ImageSystem> _imageSystem{kOptional};
  Injected<engine::Random> _random{kOptional};

  double _bestProfitPerMin = 0;
  std::int32_t _bestRateLevel = -1;  // the best level whose rate is loaded; -1 while none is
  std::int32_t _bestRateRequested = -1;
};

}  // namespace stelvane
