/*
 * Runs the daily tasks from table to payout. Once the table is read, ReadConfig wipes an expired
 * day and then builds today's list, either from the saved ids or by a fresh draw. Signals advance
 * the listed tasks through AddTaskProgress, and Claim pays a finished one. The list shares its
 * records with the catalogue, while count and claim state are also saved per task id, so a restart
 * on the same day restores them through Assemble.
 */
#include "progression/daily_task_system.hpp"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/economy_neighbours.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"

namespace stelvane {

std::string DailyTaskSystem::CountKey(std::int32_t id) { return fmt::format("daily_task_count_{}", id); }
std::string DailyTaskSystem::StateKey(std::int32_t id) { return fmt::format("daily_task_st_{}", id); }

// Groups outside 1 to 3 have no badge. The day wipe dereferences the result unchecked, which holds
// only while its loop stays within these three groups.
std::optional<RedPointType> DailyTaskSystem::BadgeOf(std::int32_t group) {
  switch (group) {
    case 1:
      return RedPointType::DailyTask1Reward;
    case 2:
      return RedPointType::DailyTask2Reward;
    case 3:
      return RedPointType::DailyTask3Reward;
    default:
      return std::nullopt;
  }
}

void DailyTaskSystem::Initialize() {
  _signalBus->Subscribe<TrainingProfitQuickCollectedSignal>(this, &DailyTaskSystem::OnQuickCollected);
  _signalBus->Subscribe<MinionKilledSignal>(this, &DailyTaskSystem::OnMinionKilled);
  _signalBus->Subscribe<StageCompletedSignal>(this, &DailyTaskSystem::OnStageCompleted);
  _signalBus->Subscribe<MagicUpgradedSignal>(this, &DailyTaskSystem::OnMagicUpgraded);
  _signalBus->Subscribe<AdRewardedSignal>(this, &DailyTaskSystem::OnAdRewarded);
  // Until the bytes arrive the catalogue is empty, so no list can be built, and events that come
  // in before then find no task and are not counted.
  _resSystem->LoadAsync<engine::AssetBytes>(DailyTaskConfigAddress,
                                            [this](std::shared_ptr<const engine::AssetBytes> bytes) {
                                              if (bytes) ReadConfig(bytes->Data());
                                            });
}

bool DailyTaskSystem::ReadConfig(std::span<const std::byte> bytes) {
  // The rows are gathered in locals and moved into the members only after the last one has been
  // read, so a damaged table leaves the previous catalogue and order as they were.
  std::map<std::int32_t, std::shared_ptr<DailyTaskInfo>> catalogue;
  std::vector<std::int32_t> order;
  try {
    ConfigTable::ReadRecords(bytes, [&](ByteReader& record) {
      auto task = std::make_shared<DailyTaskInfo>();
      task->Id = BinaryExtension::Read7BitEncodedInt32(record);
      task->Type = static_cast<DailyTaskType>(BinaryExtension::Read7BitEncodedInt32(record));
      task->Group = BinaryExtension::Read7BitEncodedInt32(record);
      task->Param = BinaryExtension::Read7BitEncodedInt32(record);
      // emplace refuses an id that is already present. Ids name the save keys, so two tasks with
      // one id would share their count and claim state; the whole table is rejected instead.
      if (!catalogue.emplace(task->Id, task).second) {
        throw ConfigReadError(fmt::format("the task id {} is repeated", task->Id));
      }
      order.push_back(task->Id);
    });
  } catch (const ConfigReadError& error) {
    _log->Error("The task table {} is damaged: {}", DailyTaskConfigAddress, error.what());
    return false;
  }
  _catalogue = std::move(catalogue);
  _tableOrder = std::move(order);
  // The day check must come before the list is built, or an expired list would be restored from
  // the save as today's. If the check has already built a new list, InitTask returns at once.
  CheckAndResetTasks();
  InitTask();
  return true;
}

bool DailyTaskSystem::HasOpened() const {
  return EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem) > Constant::DailyTaskShowStage;
}

std::int64_t DailyTaskSystem::NextMidnight() const {
  const time_t now = static_cast<time_t>(_timeUtils->GetTimeStamp(true));
  struct tm local{};
  localtime_r(&now, &local);
  // mktime normalises an overflowing date, so 31 January becomes day 32 and comes out as 1
  // February at 00:00 local time. The negative tm_isdst below makes it work out daylight saving
  // for that date rather than reuse today's setting.
  local.tm_mday += 1;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(mktime(&local));
}

void DailyTaskSystem::CheckAndResetTasks() {
  const std::int64_t now = _timeUtils->GetTimeStamp(true);
  std::int64_t reset = 0;
  const std::string stored = _saveSystem->LoadString(ResetTimeKey);
  if (!stored.empty() && stored.find_first_not_of(" \t-+0123456789") == std::string::npos) {
    reset = SaveSystem::ParseWholeNumber(stored);
  } else {
    // With no usable stamp the day is taken to end at the coming midnight. That lies after now, so
    // the comparison below returns and a saved list is kept.
    reset = NextMidnight();
    _saveSystem->SaveString(ResetTimeKey, fmt::format("{}", reset));
  }
  if (now <= reset) return;

  // The ids come from the save rather than from the list in memory, which is still empty when this
  // runs right after a start.
  const auto ids = _saveSystem->LoadObject<std::vector<std::int32_t>>(TaskListKey);
  if (ids && !ids->empty()) {
    for (std::int32_t id : *ids) {
      _saveSystem->DeleteKey(CountKey(id));
      _saveSystem->DeleteKey(StateKey(id));
    }
    for (std::int32_t group = 1; group <= 3; ++group) _redPointSystem->ClearRedPoint(*BadgeOf(group), 0);
    _saveSystem->DeleteKey(TaskListKey);
  }
  // Counted from now and not from the old stamp, so an absence of several days costs one wipe and
  // not one for each day missed.
  _saveSystem->SaveString(ResetTimeKey, fmt::format("{}", NextMidnight()));
  // InitTask keeps a list that is built and not empty, so the old one has to go before the call or
  // yesterday's tasks would stay.
  _taskList.clear();
  _hasList = false;
  InitTask();
}

void DailyTaskSystem::InitTask() {
  if (_hasList && !_taskList.empty()) return;
  if (_catalogue.empty()) return;  // the table is not read yet: the list waits for it
  _taskList.clear();
  if (const auto ids = _saveSystem->LoadObject<std::vector<std::int32_t>>(TaskListKey); ids && !ids->empty()) {
    for (std::int32_t id : *ids) {
      const auto it = _catalogue.find(id);
      // A saved id that the table does not hold is skipped, which leaves the day with fewer tasks;
      // no replacement is drawn.
      if (it == _catalogue.end()) continue;
      Assemble(*it->second);
      _taskList.push_back(it->second);
    }
    _hasList = true;
    return;
  }
  std::vector<std::int32_t> drawn;
  for (std::int32_t group = 1; group <= 3; ++group) {
    std::vector<std::shared_ptr<DailyTaskInfo>> candidates;
    // Candidates follow the order of the table's rows, not the id order of the map. Rows of a
    // group outside 1 to 3 are never drawn, and a group without rows adds no task.
    for (std::int32_t id : _tableOrder) {
      if (_catalogue[id]->Group == group) candidates.push_back(_catalogue[id]);
    }
    if (candidates.empty()) continue;
    const auto& task = candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
    Assemble(*task);
    _taskList.push_back(task);
    drawn.push_back(task->Id);
  }
  // Saving the drawn ids fixes the choice for the day: the next start takes the branch above
  // instead of drawing again.
  _saveSystem->SaveObject(TaskListKey, drawn);
  _hasList = true;
}

void DailyTaskSystem::Assemble(DailyTaskInfo& task) const {
  task.Progress = _saveSystem->LoadInt(CountKey(task.Id), 0);
  // The state key has three readings: absent while the task is unfinished, WaitToClaim once the
  // target is reached, Claimed after the payout. Only the last sets the flag.
  task.HasClaimed = _saveSystem->HasKey(StateKey(task.Id)) && _saveSystem->LoadInt(StateKey(task.Id)) == Claimed;
  AssembleReward(task);
}

// Overwrites the amount at every call, so a task drawn earlier in the day shows and pays what the
// reward system gives at that moment. Claim calls it again just before paying for the same reason.
void DailyTaskSystem::AssembleReward(DailyTaskInfo& task) const {
  if (!task.RewardInfo) task.RewardInfo.emplace();
  switch (task.Group) {
    case 1:
      *task.RewardInfo = {RewardType::Gold, _rewardSystem->Task1RewardGold()};
      break;
    case 2:
      *task.RewardInfo = {RewardType::Gold, _rewardSystem->Task2RewardGold()};
      break;
    case 3:
      *task.RewardInfo = {RewardType::Gem, static_cast<double>(_rewardSystem->Task3RewardGem())};
      break;
    default:
      break;
  }
}

const std::vector<std::shared_ptr<DailyTaskInfo>>& DailyTaskSystem::GetTaskList() {
  for (const auto& task : _taskList) AssembleReward(*task);
  return _taskList;
}

bool DailyTaskSystem::Claim(DailyTaskInfo& taskInfo) {
  // The saved state decides, not the record: a second tap, or a record kept from before a day change,
  // must not pay twice.
  const bool today = std::any_of(_taskList.begin(), _taskList.end(),
                                 [&taskInfo](const auto& task) { return task.get() == &taskInfo; });
  if (!today || taskInfo.Progress < taskInfo.Param) return false;
  if (_saveSystem->HasKey(StateKey(taskInfo.Id)) && _saveSystem->LoadInt(StateKey(taskInfo.Id)) == Claimed)
    return false;
  AssembleReward(taskInfo);
  if (taskInfo.RewardInfo)
    _rewardSystem->AssignReward(taskInfo.RewardInfo->RewardType, taskInfo.RewardInfo->RewardAmount);
  _saveSystem->SaveInt(StateKey(taskInfo.Id), Claimed);
  taskInfo.HasClaimed = true;
  if (const auto badge = BadgeOf(taskInfo.Group)) _redPointSystem->ClearRedPoint(*badge, 0);
  return true;
}

void DailyTaskSystem::AddTaskProgress(DailyTaskType type) {
  const auto it =
      std::find_if(_taskList.begin(), _taskList.end(), [type](const auto& task) { return task->Type == type; });
  if (it == _taskList.end()) return;
  DailyTaskInfo& task = **it;
  // Progress stops at the target. With a Param of 3, the third event saves 3 and raises the badge;
  // a fourth leaves the count at 3 and finds the state key present, so a badge cleared by Claim is
  // not raised again.
  task.Progress = std::min(task.Progress + 1, task.Param);
  _saveSystem->SaveInt(CountKey(task.Id), task.Progress);
  if (!_saveSystem->HasKey(StateKey(task.Id)) && task.Progress >= task.Param) {
    _saveSystem->SaveInt(StateKey(task.Id), WaitToClaim);
    if (const auto badge = BadgeOf(task.Group)) _redPointSystem->SetRedPointCount(*badge, 0, 1);
  }
}

}  // namespace stelvane
