/*
 * Decides whether an interstitial may be shown now by comparing the current time stamp with two
 * stored stamps and a games count. The decision is made in GetCurrentConditionState, which changes
 * nothing; AreConditionsMet reduces its state to yes or no, and the string methods turn it into
 * readable text. The notifications move the state: a dismissed ad restarts the count and the
 * interstitial stamp, a rewarded video restarts its own stamp, and a played game raises the count.
 * The stamps and the count last no longer than the object.
 */
#include "services/ads/interstitial_ad_display_conditions.hpp"

#include <fmt/format.h>

#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"

namespace stelvane {

using State = InterstitialAdDisplayConditions::InterstitialAdConditionState;

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(const TimeUtils& timeUtils, SaveSystem& saveSystem,
                                                                 std::int32_t delayInSecondsBeforeFirstInterstitialAd,
                                                                 std::int32_t delayInSecondsBetweenInterstitialAds,
                                                                 std::int32_t maxGamesPlayedBetweenInterstitials)
    : _timeUtils(timeUtils),
      _saveSystem(saveSystem),
      _delayInSecondsBeforeFirstInterstitialAd(delayInSecondsBeforeFirstInterstitialAd),
      _delayInSecondsBetweenInterstitialAds(delayInSecondsBetweenInterstitialAds),
      _maxGamesPlayedBetweenInterstitials(maxGamesPlayedBetweenInterstitials) {
  // Only the key's presence counts, not its value. A player who dismissed an ad in an earlier
  // session starts under the between-ads delay instead of the first-ad delay.
  _firstInterstitialDisplayed = _saveSystem.HasKey(FirstAppLaunchKey);
  _lastInterstitialTime = Now();
  // With this stamp also set to now, the first five seconds after construction report
  // RewardedVideoWasPlayedRecently even if no video was played.
  _lastRewardedVideoTime = _lastInterstitialTime;
}

std::int64_t InterstitialAdDisplayConditions::Now() const { return _timeUtils.GetTimeStamp(true); }

State InterstitialAdDisplayConditions::GetCurrentConditionState() const {
  const std::int64_t now = Now();
  // Checked first, so it holds back an interstitial that the delay or the games count would
  // already allow. Four seconds after the stamp it still blocks, at five it no longer does.
  if (_rewardedVideosDelayFullscreen && now - _lastRewardedVideoTime < RewardedVideoDelaySeconds) {
    return State::RewardedVideoWasPlayedRecently;
  }
  const auto elapsed = static_cast<float>(now - _lastInterstitialTime);
  // After the first ad, either time or games is enough. With the defaults of 100 and 2, 40 seconds
  // and 1 game is too early, 40 seconds and 2 games is enough, and 100 seconds is ready with any
  // count.
  if (_firstInterstitialDisplayed) {
    if (elapsed >= static_cast<float>(_delayInSecondsBetweenInterstitialAds)) return State::InterstitialReadyToShow;
    return _gamesPlayedSinceLastInterstitial < _maxGamesPlayedBetweenInterstitials
               ? State::InterstitialTooEarlyAndNotEnoughGamesPlayed
               : State::EnoughGamesWerePlayed;
  }
  // Before the first dismissal time alone decides; the games count is not consulted.
  return elapsed >= static_cast<float>(_delayInSecondsBeforeFirstInterstitialAd) ? State::FirstInterstitialReadyToShow
                                                                                 : State::FirstInterstitialTooEarly;
}

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
  const State state = GetCurrentConditionState();
  return state == State::FirstInterstitialReadyToShow || state == State::EnoughGamesWerePlayed ||
         state == State::InterstitialReadyToShow;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
  if (!_firstInterstitialDisplayed) {
    _firstInterstitialDisplayed = true;
    // Written once per device save. The constructor tests the key with HasKey, so a stored 0 still
    // marks the first ad as done.
    _saveSystem.SaveInt(FirstAppLaunchKey, 0);
  }
  _gamesPlayedSinceLastInterstitial = 0;
  _lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool /*completed*/) {
  if (_rewardedVideosDelayFullscreen) _lastRewardedVideoTime = Now();
}

std::string InterstitialAdDisplayConditions::ToString() const {
  return fmt::format("Ads conditions set to: {}/{}/{}", _delayInSecondsBeforeFirstInterstitialAd,
                     _delayInSecondsBetweenInterstitialAds, _maxGamesPlayedBetweenInterstitials);
}

std::string_view InterstitialAdDisplayConditions::StateName(State state) {
  switch (state) {
    case State::FirstInterstitialReadyToShow:
      return "FirstInterstitialReadyToShow";
    case State::FirstInterstitialTooEarly:
      return "FirstInterstitialTooEarly";
    case State::InterstitialTooEarlyAndNotEnoughGamesPlayed:
      return "InterstitialTooEarlyAndNotEnoughGamesPlayed";
    case State::EnoughGamesWerePlayed:
      return "EnoughGamesWerePlayed";
    case State::RewardedVideoWasPlayedRecently:
      return "RewardedVideoWasPlayedRecently";
    case State::InterstitialReadyToShow:
      return "InterstitialReadyToShow";
  }
  return {};
}

std::string InterstitialAdDisplayConditions::GetCurrentStateToString() const {
  const State state = GetCurrentConditionState();
  return fmt::format("{} - {}", StateName(state), GetCurrentStateStatusString(state));
}

// The caller's state only picks which counters to print. The clock is read again here, so the
// seconds can be slightly later than those the state was chosen from.
std::string InterstitialAdDisplayConditions::GetCurrentStateStatusString(State state) const {
  const std::int64_t now = Now();
  const std::int64_t sinceInterstitial = now - _lastInterstitialTime;
  switch (state) {
    case State::FirstInterstitialReadyToShow:
    case State::FirstInterstitialTooEarly:
      return fmt::format("{}s/{}s", sinceInterstitial, _delayInSecondsBeforeFirstInterstitialAd);
    case State::InterstitialTooEarlyAndNotEnoughGamesPlayed:
    case State::EnoughGamesWerePlayed:
      return fmt::format("{}s/{}s - {}/{}", sinceInterstitial, _delayInSecondsBetweenInterstitialAds,
                         _gamesPlayedSinceLastInterstitial, _maxGamesPlayedBetweenInterstitials);
    case State::RewardedVideoWasPlayedRecently:
      return fmt::format("{}s/{}s", now - _lastRewardedVideoTime, RewardedVideoDelaySeconds);
    case State::InterstitialReadyToShow:
      return fmt::format("{}s/{}s", sinceInterstitial, _delayInSecondsBetweenInterstitialAds);
  }
  return {};
}

}  // namespace stelvane
