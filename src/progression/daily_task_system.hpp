#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/daily_task_info.hpp"

namespace engine {
class Log;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class RedPointSystem;
class ResSystem;
class RewardSystem;
class SaveSystem;
class StageSystem;
class TimeUtils;
struct MinionKilledSignal;
struct StageCompletedSignal;
struct MagicUpgradedSignal;

/// Three tasks a local calendar day, one drawn from each task group, each counting one kind of event up to
/// its target and claimable once for a reward from the current stage's reward row. Nothing watches
/// midnight: the day is wiped at the first check after it.
class DailyTaskSystem {
 public:
  static constexpr std::string_view DailyTaskConfigAddress = "DailyTaskConfig";
  static constexpr std::string_view TaskListKey = "daily_task_list";
  static constexpr std::string_view ResetTimeKey = "daily_task_reset_time";
  static constexpr std::int32_t WaitToClaim = 0;
  static constexpr std::int32_t Claimed = 1;

  /// Listens for the counted events and loads the table; today's list follows once it is read.
  void Initialize();
  /// The table's rows on bytes at hand, then the day check and today's list. False (logged) when damaged.
  bool ReadConfig(std::span<const std::byte> bytes);
  bool HasOpened() const;
  void CheckAndResetTasks();
  void InitTask();
  /// Today's tasks, their rewards brought up to the current reward row; empty before the list is built.
  const std::vector<std::shared_ptr<DailyTaskInfo>>& GetTaskList();
  /// Pays a finished task's reward once. False, changing nothing, for a task that is unfinished, already
  /// claimed, or not one of today's.
  bool Claim(DailyTaskInfo& taskInfo);

  void AddTaskProgress(DailyTaskType type);
  const std::map<std::int32_t, std::shared_ptr<DailyTaskInfo>>& Catalogue() const { return _catalogue; }

  static std::string CountKey(std::int32_t id);
  static std::string StateKey(std::int32_t id);

 private:
  void OnQuickCollected() { AddTaskProgress(DailyTaskType::CollectQuickProfit); }
  void OnMinionKilled(const MinionKilledSignal&) { AddTaskProgress(DailyTaskType::KillMinions); }
  void OnStageCompleted(const StageCompletedSignal&) { AddTaskProgress(DailyTaskType::CompleteNormalStage); }
  void OnMagicUpgraded(const MagicUpgradedSignal&) { AddTaskProgress(DailyTaskType::UpgradeMagic); }
  void OnAdRewarded() { AddTaskProgress(DailyTaskType::WatchAd); }
  void Assemble(DailyTaskInfo& task) const;
  void AssembleReward(DailyTaskInfo& task) const;
  std::int64_t NextMidnight() const;
  static std::optional<RedPointType> BadgeOf(std::int32_t group);

  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<ResSystem> _resSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<engine::Random> _random;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};

  std::map<std::int32_t, std::shared_ptr<DailyTaskInfo>> _catalogue;
  std::vector<std::int32_t> _tableOrder;
  std::vector<std::shared_ptr<DailyTaskInfo>> _taskList;
  bool _hasList = false;
};

}  // namespace stelvane
