/*
 * Keeps the gold rate of the best training level in memory and pays from it. EndTraining saves a
 * new best, then LoadBestRate sends that level through FindAndLoad and Load on the routine host,
 * and the callback stores the rate. Until then IsBestRateReady is false, and Collect and
 * QuickCollect pay nothing. The save holds the best level and the time of the last collect, so
 * accrued time is worked out on demand, not counted by a timer.
 */
#include "progression/training_system.hpp"

#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_file.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/random.hpp"
#include "progression/codex_system.hpp"
#include "progression/quorath_codex_info.hpp"
#include "services/media/image_system.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/economy_neighbours.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/stamina_system.hpp"

namespace stelvane {

std::string TrainingSystem::LevelAddress(std::int32_t level) { return fmt::format("t_{}", level); }

void TrainingSystem::Initialize() {
  _signalBus->Subscribe<StageWonSignal>(this, &TrainingSystem::OnStageWon);
  LoadBestRate();
}

// Stays subscribed through wins that leave training closed. The first win that finds it open
// raises the unlock badge and ends the subscription, so later wins do not raise it again.
void TrainingSystem::OnStageWon(const StageWonSignal&) {
  if (!IsOpened()) return;
  _redPointSystem->SetRedPointCount(RedPointType::TrainingUnlock, 0, 1);
  _signalBus->Unsubscribe<StageWonSignal>(this, &TrainingSystem::OnStageWon);
}

bool TrainingSystem::IsOpened() const {
  return EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem) > Constant::TrainingSystemOpenedStage;
}

std::int32_t TrainingSystem::GetTrainingMaxLevel() const { return _saveSystem->LoadInt(MaxLevelKey); }

// Asking is what uses up the answer: the flag is saved at once, so a second call returns false
// even if no run followed. The key's presence decides, not the value under it.
bool TrainingSystem::CheckIsFirstTraining() {
  if (_saveSystem->HasKey(FirstFlagKey)) return false;
  _saveSystem->SaveBool(FirstFlagKey, true);
  return true;
}

std::shared_ptr<StageInfo> TrainingSystem::GetTrainingStageInfo() {
  auto stage = std::make_shared<StageInfo>();
  stage->StageType = StageType::Training;
  const int current = EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem);
  stage->StageId = current > 1 && _random ? _random->Range(1, current) : 1;
  if (!_stageSystem || !_quorathSystem) return stage;
  int quorathId = _stageSystem->GetNormalQuorathId(stage->StageId);
  if (!_quorathSystem->HasQuorath(quorathId)) {
    // Stages are bound to their bosses as they are reached; one skipped over has none, and the training
    // is then fought against the boss of the current stage, which always has one.
    stage->StageId = std::max(current, 1);
    quorathId = _stageSystem->GetNormalQuorathId(stage->StageId);
  }
  if (_quorathSystem->HasQuorath(quorathId)) stage->QuorathInfo = &_quorathSystem->GetQuorathInfo(quorathId);
  return stage;
}

std::optional<std::int32_t> TrainingSystem::GetTrainingQuorathImage(std::int32_t quorathId) {
  if (!_codexSystem) return std::nullopt;
  const auto pictures = _codexSystem->GetQuorathCodexImageList(quorathId);
  if (pictures.empty() || !pictures.back()) return std::nullopt;
  const std::int32_t imageId = pictures.back()->ImageId;
  if (_imageSystem && !_imageSystem->GetImage(imageId)) return std::nullopt;
  return imageId;
}

void TrainingSystem::EndTraining(std::int32_t currentLevel) {
  // CurrentLevel follows the last run, good or bad, while the saved level only rises. With a best
  // of 12, a run that ends at 9 sets CurrentLevel to 9 and leaves the save and the income clock
  // alone.
  CurrentLevel = std::max(currentLevel, 0);
  if (currentLevel <= 0) return;
  if (currentLevel <= GetTrainingMaxLevel()) return;
  _saveSystem->SaveInt(MaxLevelKey, currentLevel);
  // A clock that already runs is not reset by a new best, so time accrued since the last collect
  // is later paid at the new level's rate.
  if (!_saveSystem->HasKey(CollectTimeKey)) _saveSystem->SaveTimeStamp(CollectTimeKey, _timeUtils->GetTimeStamp(true));
  LoadBestRate();
}

// Two markers steer this: _bestRateRequested is the level last asked for, _bestRateLevel the one
// whose answer is in. They differ while a load is running.
void TrainingSystem::LoadBestRate() {
  const std::int32_t best = GetTrainingMaxLevel();
  if (best <= 0) {
    _bestProfitPerMin = 0;
    _bestRateLevel = std::max(best, 0);
    _bestRateRequested = _bestRateLevel;
    return;
  }
  // A repeated call for the same best does nothing, whether its load is running or finished, so
  // Collect may call this on each refused attempt.
  if (_bestRateRequested == best) return;
  _bestRateRequested = best;
  LoadTrainingLevelInfo(best, [this, best](std::shared_ptr<const TrainingStagePhaseInfo> info) {
    if (_bestRateRequested != best) return;  // a newer best was asked for meanwhile
    _bestProfitPerMin = info ? info->ProfitPerMin : 0;
    // Stored under the level asked for, not the one whose file was read. With a best of 50 and
    // files up to 40, level 40's rate is kept as the rate for 50, and IsBestRateReady still
    // matches.
    _bestRateLevel = best;
  });
}

// The initial -1 never equals a level of 0 or more, so this is false until LoadBestRate has
// settled once. After a new best it is false again until that level's answer arrives.
bool TrainingSystem::IsBestRateReady() const {
  const std::int32_t best = std::max(GetTrainingMaxLevel(), 0);
  return _bestRateLevel == best;
}

void TrainingSystem::LoadProfitPerHour(std::int32_t level, std::function<void(double)> onSuccess) {
  if (level <= 0) {
    if (onSuccess) onSuccess(0);
    return;
  }
  LoadTrainingLevelInfo(level,
                        [this, onSuccess = std::move(onSuccess)](std::shared_ptr<const TrainingStagePhaseInfo> info) {
                          const double profit = info ? info->ProfitPerMin : 0;
                          if (info) ProfitPerMin = profit;
                          if (onSuccess) onSuccess(profit);
                        });
}

void TrainingSystem::LoadTrainingLevelInfo(std::int32_t level, LevelCompletion onLoaded) {
  _routineHost->Run(FindAndLoad(level, std::move(onLoaded)), "training level");
}

void TrainingSystem::PreloadNextTrainingLevelInfo(std::int32_t currentLevel, LevelCompletion onLoaded) {
  const std::int32_t next = currentLevel + 1;
  _resSystem->CheckAssetExist(LevelAddress(next), [this, next, onLoaded = std::move(onLoaded)](bool exists) mutable {
    if (!exists) {
      if (onLoaded) onLoaded(nullptr);
      return;
    }
    _routineHost->Run(Load(next, std::move(onLoaded)), "training level");
  });
}

Routine TrainingSystem::FindAndLoad(std::int32_t level, LevelCompletion onLoaded) {
  // Level files run from 1 without gaps; a level beyond the last one is looked for by halving.
  struct Answer {
    bool arrived = false;
    bool exists = false;
  };
  // The asset check may answer later, so its callback and the waiting condition share ownership of
  // the record. The arrived flag is set last, once exists holds the result.
  auto ask = [this](std::int32_t candidate, std::shared_ptr<Answer> answer) {
    _resSystem->CheckAssetExist(LevelAddress(candidate), [answer](bool found) {
      answer->exists = found;
      answer->arrived = true;
    });
  };
  std::int32_t found = 0;
  if (level > 0) {
    auto answer = std::make_shared<Answer>();
    ask(level, answer);
    co_await Until([answer] { return answer->arrived; });
    if (answer->exists) {
      found = level;
    } else {
      std::int32_t low = 0, high = level - 1;  // low: the highest level known to have a file (0: none)
      // With files 1 to 5 and level 9 asked for, low and high start at 0 and 8. Level 4 exists, 6
      // does not, 5 does, so the search ends with low at 5.
      while (low < high) {
        // Rounding up keeps the loop moving: with low 4 and high 5, rounding down would test 4
        // again and never end.
        const std::int32_t middle = low + (high - low + 1) / 2;
        auto step = std::make_shared<Answer>();
        ask(middle, step);
        co_await Until([step] { return step->arrived; });
        if (step->exists) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      found = low;
      if (found > 0) _log->Warning("The training level {} has no file; level {} stands in for it", level, found);
    }
  }
  if (found <= 0) {
    _log->Error("No training level file can be found for level {}", level);
    if (onLoaded) onLoaded(nullptr);
    co_return;
  }
  co_await Load(found, std::move(onLoaded));
}

// A missing or damaged file still reaches onLoaded, with null. LoadProfitPerHour depends on that
// to give its caller an answer of 0.
Routine TrainingSystem::Load(std::int32_t level, LevelCompletion onLoaded) {
  std::shared_ptr<const engine::AssetBytes> bytes;
  co_await _resSystem->LoadAsync<engine::AssetBytes>(LevelAddress(level), bytes);
  std::shared_ptr<const TrainingStagePhaseInfo> info;
  if (bytes) {
    try {
      info = StageFile::ParseTrainingLevel(bytes->Data());
    } catch (const ConfigReadError& error) {
      _log->Error("The training level file {} is damaged: {}", LevelAddress(level), error.what());
    }
  }
  if (onLoaded) onLoaded(std::move(info));
}

std::int64_t TrainingSystem::GetTrainingCollectTimeDuration() const {
  const std::string text = _saveSystem->LoadString(CollectTimeKey);
  if (text.empty()) return 0;
  // In seconds: a last collect at 1000 and a clock at 1600 give 600, unless the cap is lower.
  const std::int64_t elapsed = _timeUtils->GetTimeStamp(true) - SaveSystem::ParseWholeNumber(text);
  // A clock set back accrues nothing rather than a debt.
  return std::clamp<std::int64_t>(elapsed, 0, GetTrainingQuickCollectSecond());
}

std::int64_t TrainingSystem::GetTrainingQuickCollectSecond() const {
  return _privilegeSystem->HasPrivilege(PrivilegeType::UpgradeTrainingProfitMaxTime)
             ? Constant::TrainingQuickCollectSecondForVip
             : Constant::TrainingQuickCollectSecond;
}

std::int32_t TrainingSystem::GetTrainingQuickCollectHour() const {
  return _privilegeSystem->HasPrivilege(PrivilegeType::UpgradeTrainingProfitMaxTime)
             ? Constant::TrainingQuickCollectHourForVip
             : Constant::TrainingQuickCollectHour;
}

std::int32_t TrainingSystem::GetTrainingQuickCollectMin() const { return Constant::TrainingQuickCollectMin; }

std::int32_t TrainingSystem::GetTrainingQuickCollectDailyLimit() const {
  return _privilegeSystem->HasPrivilege(PrivilegeType::QuickProfit) ? Constant::TrainingQuickCollectDailyLimitForVip
                                                                    : Constant::TrainingQuickCollectDailyLimit;
}

double TrainingSystem::Collect() {
  // Before the first run there is no income period to close, and closing one at an unknown rate would
  // throw the accrued time away.
  if (!HasTrained()) return 0;
  if (!IsBestRateReady()) {
    _log->Warning("The training income is not collected yet: the best level's rate is still loading");
    LoadBestRate();
    return 0;
  }
  const std::int64_t seconds = GetTrainingCollectTimeDuration();
  // The rate is per minute and the time in seconds: 30 gold a minute over 90 seconds pays 45.
  const double amount = _bestProfitPerMin * static_cast<double>(seconds) / 60.0;
  _rewardSystem->AssignReward(RewardType::Gold, amount);
  // Restarted after the elapsed time has been read; the other way round the payout would be near
  // zero.
  _saveSystem->SaveTimeStamp(CollectTimeKey, _timeUtils->GetTimeStamp(true));
  _redPointSystem->ClearRedPoint(RedPointType::TrainingProfitOverLimit, 0);
  EconomyNeighbours::ReportEvent(_analysisSystem.Get(), "TrainClaim", "claimtype", 1);
  return amount;
}

// The refusals run before the stamina is taken, so a refused call costs nothing. The income clock
// is not touched, so accrued time stays for Collect.
ErrorResult TrainingSystem::QuickCollect() {
  if (!HasTrained()) return ErrorResult::NeedTraining;
  const std::int32_t limit = GetTrainingQuickCollectDailyLimit();
  if (_flagSystem->HasOverFlagLimit(DailyFlagScene::TrainingQuickCollect, limit)) return ErrorResult::DailyLimit;
  if (!IsBestRateReady()) {
    // Stamina must not buy gold at a rate that is not known: nothing is taken.
    _log->Warning("The quick collect waits for the best level's rate");
    LoadBestRate();
    return ErrorResult::NeedTraining;
  }
  if (!_staminaSystem->SubSp(Constant::TrainingQuickCollectCost)) return ErrorResult::NoEnoughStamina;
  _rewardSystem->AssignReward(RewardType::Gold, _bestProfitPerMin * Constant::TrainingQuickCollectMin);
  _flagSystem->AddFlagCount(DailyFlagScene::TrainingQuickCollect, limit);
  _signalBus->Fire(TrainingProfitQuickCollectedSignal{});
  EconomyNeighbours::ReportEvent(_analysisSystem.Get(), "TrainClaim", "claimtype", 2);
  return ErrorResult::None;
}

void TrainingSystem::CheckProfit() {
  // The duration is clamped to this same cap, so the test passes once the cap is reached and the
  // two are equal.
  if (GetTrainingCollectTimeDuration() >= GetTrainingQuickCollectSecond()) {
    _redPointSystem->SetRedPointCount(RedPointType::TrainingProfitOverLimit, 0, 1);
  }
}

}  // namespace stelvane
