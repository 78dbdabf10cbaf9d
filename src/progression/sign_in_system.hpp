#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/reward_info.hpp"

namespace engine {
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class RedPointSystem;
class ResSystem;
class RewardSystem;
class SaveSystem;
class StageSystem;
class TimeUtils;

/// One day of the sign-in with its rewards, and how the dialog shows it.
struct SignInDayInfo {
  std::int32_t Day = 0;
  std::vector<RewardInfo> RewardList;
  bool IsCurrentSignIn = false;
  bool HasClaimed = false;
};

/// A seven-day sign-in from normal stage 4 on. Reaching home signs the first day; each signed day's
/// rewards are claimed once; the next day is signed on a later local calendar date once the current one
/// is claimed. After the seventh claim it is over for good.
class SignInSystem {
 public:
  static constexpr std::string_view SignInRewardConfigAddress = "SignInRewardConfig";
  static constexpr std::string_view SignInDayKey = "si_d";
  static constexpr std::string_view SignInDayStateKey = "si_d_s_{0}";
  static constexpr std::string_view SignInDayLastTimeKey = "si_d_last_time";
  static constexpr std::string_view SignInPauseTimeKey = "si_d_pt";
  static constexpr std::string_view SignInStartTimeKey = "si_d_st";
  static constexpr std::int32_t NoSignIn = 0;
  static constexpr std::int32_t SignIn = 1;
  static constexpr std::int32_t WaitingForClaim = 2;
  static constexpr std::int32_t Claimed = 3;
  static constexpr std::int32_t SignInTotalDays = 7;
  static constexpr int GemGetSceneSignIn = 5;

  void Initialize();
  void LoadConfig(std::function<void()> onCompleted);
  /// The day records from the table's bytes; false (logged) when the table is damaged.
  bool ReadConfig(std::span<const std::byte> bytes);
  bool IsConfigLoaded() const { return !_signInDayInfos.empty(); }

  void CheckSignIn();
  bool HasOpened() const;
  std::int32_t GetCurrenSignInDay() const;
  std::int32_t GetSignInDayState(std::int32_t signInDay) const;
  std::int32_t GetSignInDayState() const { return GetSignInDayState(GetCurrenSignInDay()); }
  bool HasClaimedReward() const { return GetSignInDayState() == Claimed; }
  bool HasAllSignIn() const;
  bool HasAllSignInUntilNow() const;
  const std::vector<std::shared_ptr<SignInDayInfo>>& GetList();
  /// Claims the current day when it is signed and not claimed. `multiple` is not used.
  void ReceiveReward(int multiple = 1);
  static std::int32_t CheckAndGetSignInDay(std::int32_t signInDay) { return signInDay + 1; }

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  static std::string StateKeyOf(std::int32_t day);

 private:
  void Sign(std::int32_t day);

  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<ResSystem> _resSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};

  std::vector<std::shared_ptr<SignInDayInfo>> _signInDayInfos;
  std::map<std::int32_t, std::shared_ptr<SignInDayInfo>> _signInDayInfoDict;
  bool _initialized = false;
};

}  // namespace stelvane
