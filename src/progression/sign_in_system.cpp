/*
 * Keeps a seven-day reward calendar whose progress lives in the save: the current day's number, a
 * state for each day and the time of the last signing. CheckSignIn signs a day and, on a later
 * check, moves it to WaitingForClaim; ReceiveReward takes either state to Claimed and then runs
 * CheckSignIn again. The rewards come from a table that loads asynchronously, and a claim made
 * before it is there changes nothing.
 */
#include "progression/sign_in_system.hpp"

#include <fmt/format.h>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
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

std::string SignInSystem::StateKeyOf(std::int32_t day) { return fmt::format("si_d_s_{}", day); }

// The table may still be loading when this returns: `_initialized` only lets the pause and quit
// handlers write their times.
void SignInSystem::Initialize() {
  LoadConfig(nullptr);
  _initialized = true;
}

// `onCompleted` runs only after a successful read. A missing asset or a damaged table never calls
// it, so a caller must not wait on it for failures.
void SignInSystem::LoadConfig(std::function<void()> onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(
      SignInRewardConfigAddress,
      [this, onCompleted = std::move(onCompleted)](std::shared_ptr<const engine::AssetBytes> bytes) {
        if (bytes && ReadConfig(bytes->Data()) && onCompleted) onCompleted();
      });
}

// Parses into a local list first and replaces the members only at the end, so a damaged table
// leaves the days read earlier in place.
bool SignInSystem::ReadConfig(std::span<const std::byte> bytes) {
  std::vector<std::shared_ptr<SignInDayInfo>> days;
  try {
    ConfigTable::ReadRecords(bytes, [&days](ByteReader& record) {
      auto day = std::make_shared<SignInDayInfo>();
      day->Day = BinaryExtension::Read7BitEncodedInt32(record);
      const std::vector<std::int32_t> types = BinaryExtension::ReadIntArray(record);
      const std::vector<std::int32_t> amounts = BinaryExtension::ReadIntArray(record);
      // A reward without its amount would be granted as nothing, or read past the list.
      if (amounts.size() < types.size()) {
        throw ConfigReadError(
            fmt::format("day {} has {} rewards but {} amounts", day->Day, types.size(), amounts.size()));
      }
      // The loop runs over the types, so surplus amounts are ignored: 2 types with 3 amounts give
      // 2 rewards, while 3 types with 2 amounts were rejected above.
      for (std::size_t i = 0; i < types.size(); ++i) {
        day->RewardList.push_back({static_cast<RewardType>(types[i]), static_cast<double>(amounts[i])});
      }
      days.push_back(std::move(day));
    });
  } catch (const ConfigReadError& error) {
    _log->Error("The sign-in table {} is damaged: {}", SignInRewardConfigAddress, error.what());
    return false;
  }
  _signInDayInfos.clear();
  _signInDayInfoDict.clear();
  // The list and the map share the same objects. If a day number occurs twice, the list keeps both
  // records and the map, which claims use, keeps the last.
  for (const auto& day : days) {
    _signInDayInfos.push_back(day);
    _signInDayInfoDict[day->Day] = day;
  }
  return true;
}

// The limit is inclusive: reaching SignInShowStage itself already opens the sign-in.
bool SignInSystem::HasOpened() const {
  return EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem) >= Constant::SignInShowStage;
}

std::int32_t SignInSystem::GetCurrenSignInDay() const { return _saveSystem->LoadInt(SignInDayKey, 1); }

std::int32_t SignInSystem::GetSignInDayState(std::int32_t signInDay) const {
  return _saveSystem->LoadInt(StateKeyOf(signInDay), NoSignIn);
}

bool SignInSystem::HasAllSignIn() const {
  for (std::int32_t day = 1; day <= SignInTotalDays; ++day) {
    if (GetSignInDayState(day) != Claimed) return false;
  }
  return true;
}

// Looks at days 1 to the current one. On a fresh save the current day defaults to 1 and its state
// to NoSignIn, so the answer is false.
bool SignInSystem::HasAllSignInUntilNow() const {
  const std::int32_t current = GetCurrenSignInDay();
  for (std::int32_t day = 1; day <= current; ++day) {
    if (GetSignInDayState(day) != Claimed) return false;
  }
  return true;
}

// Makes `day` the current one and stamps the time that CheckSignIn compares dates with. Sign(3),
// for example, saves 1 under "si_d_s_3" and 3 under "si_d".
void SignInSystem::Sign(std::int32_t day) {
  _saveSystem->SaveInt(StateKeyOf(day), SignIn);
  _saveSystem->SaveInt(SignInDayKey, day);
  _saveSystem->SaveTimeStamp(SignInDayLastTimeKey, _timeUtils->GetTimeStamp(true));
}

void SignInSystem::CheckSignIn() {
  if (!HasOpened() || HasAllSignIn()) return;
  const std::int32_t day = GetCurrenSignInDay();
  const std::int32_t state = GetSignInDayState(day);
  // A day that waits for its claim blocks the next one, however many dates pass; missed dates are
  // not made up.
  if (state == WaitingForClaim) return;
  if (state == SignIn) {
    _saveSystem->SaveInt(StateKeyOf(day), WaitingForClaim);
    return;
  }
  // No stamp means that nothing was ever signed, so the current day itself, 1 by default, is
  // signed rather than the one after it.
  if (_saveSystem->LoadString(SignInDayLastTimeKey).empty()) {
    Sign(day);
  } else {
    const DateTime last = TimeUtils::GetFromTimeStampSeconds(_saveSystem->LoadTimeStamp(SignInDayLastTimeKey));
    // Only a Claimed day normally gets this far, and the date compared is that of its signing, not
    // of its claim.
    if (last.SameDate(_timeUtils->GetCurrentDateTime())) return;
    // The seventh claim ends the sign-in above, so a day beyond the seventh is never signed.
    if (day >= SignInTotalDays) return;
    Sign(day + 1);
  }
  _redPointSystem->SetRedPointCount(RedPointType::SignInReward, 0, 1);
}

// Refreshes the display flags of the shared records on each call, so the returned list is current
// only as of the last call. Days before the current one count as claimed without a look at their
// saved state.
const std::vector<std::shared_ptr<SignInDayInfo>>& SignInSystem::GetList() {
  const std::int32_t current = GetCurrenSignInDay();
  for (const auto& info : _signInDayInfos) {
    info->IsCurrentSignIn = info->Day == current;
    info->HasClaimed = info->Day < current || GetSignInDayState(info->Day) == Claimed;
  }
  return _signInDayInfos;
}

void SignInSystem::ReceiveReward(int multiple) {
  (void)multiple;
  const std::int32_t day = GetCurrenSignInDay();
  const std::int32_t state = GetSignInDayState(day);
  // Both SignIn and WaitingForClaim may be claimed, so a day can be claimed right after its
  // signing, without a second check.
  if (state == NoSignIn || state == Claimed) return;
  const auto it = _signInDayInfoDict.find(day);
  if (it == _signInDayInfoDict.end()) {
    // Marking the day claimed would lose its rewards: it stays claimable once the table is there.
    _log->Error("The sign-in day {} cannot be claimed: the table {} has no such day", day, SignInRewardConfigAddress);
    return;
  }
  for (const RewardInfo& reward : it->second->RewardList) {
    if (reward.RewardType == RewardType::Gem) {
      EconomyNeighbours::ReportGemGet(_analysisSystem.Get(), GemGetSceneSignIn, reward.RewardAmount);
    }
  }
  _rewardSystem->AssignReward(it->second->RewardList);
  // Must be saved before CheckSignIn below: a state still at SignIn would be turned into
  // WaitingForClaim there, and the day could be claimed again.
  _saveSystem->SaveInt(StateKeyOf(day), Claimed);
  _redPointSystem->SetRedPointCount(RedPointType::SignInReward, 0, 0);
  _signalBus->Fire(SignInRewardClaimedSignal{});
  EconomyNeighbours::ReportEvent(_analysisSystem.Get(), "SignIn", "timeid", day);
  // A day signed on Monday but claimed on Tuesday lets the next day be signed right here. That
  // raises the badge again, which is why it is cleared before this call.
  CheckSignIn();
}

void SignInSystem::OnApplicationPause(bool paused) {
  if (!_initialized) return;
  _saveSystem->SaveTimeStamp(paused ? SignInPauseTimeKey : SignInStartTimeKey, _timeUtils->GetTimeStamp(true));
}

// Writes the same key as a pause, so the key holds the latest time the game was left either way.
void SignInSystem::OnApplicationQuit() {
  if (!_initialized) return;
  _saveSystem->SaveTimeStamp(SignInPauseTimeKey, _timeUtils->GetTimeStamp(true));
}

}  // namespace stelvane
