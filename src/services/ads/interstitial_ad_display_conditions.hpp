#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stelvane {

class SaveSystem;
class TimeUtils;

/// The pacing rule of interstitials: how long since the last full-screen ad was dismissed, how long since the
/// last rewarded video, and whether any full-screen ad was ever dismissed on this device. The ad adapter asks
/// it before every interstitial and tells it of every dismissal. Only the first-dismissal mark is saved.
class InterstitialAdDisplayConditions {
 public:
  enum class InterstitialAdConditionState {
    FirstInterstitialReadyToShow = 0,
    FirstInterstitialTooEarly = 1,
    InterstitialTooEarlyAndNotEnoughGamesPlayed = 2,
    EnoughGamesWerePlayed = 3,
    RewardedVideoWasPlayedRecently = 4,
    InterstitialReadyToShow = 5,
  };

  static constexpr std::string_view TAG = "Ads";
  static constexpr std::string_view FirstAppLaunchKey = "Interstitial.FirstAppLaunch";
  /// A rewarded video holds the next interstitial back this long.
  static constexpr std::int64_t RewardedVideoDelaySeconds = 5;

  /// Both time stamps start now, so the pacing counts from the moment this is made.
  InterstitialAdDisplayConditions(const TimeUtils& timeUtils, SaveSystem& saveSystem,
                                  std::int32_t delayInSecondsBeforeFirstInterstitialAd = 100,
                                  std::int32_t delayInSecondsBetweenInterstitialAds = 100,
                                  std::int32_t maxGamesPlayedBetweenInterstitials = 2);

  InterstitialAdConditionState GetCurrentConditionState() const;
  bool AreConditionsMet() const;

  /// A full-screen ad was dismissed: the games count and the interstitial stamp start again.
  void InterstitialDisplayed();
  void RewardedVideoDisplayed(bool completed);
  void GamePlayed() { ++_gamesPlayedSinceLastInterstitial; }

  std::string ToString() const;
  std::string GetCurrentStateToString() const;
  std::string GetCurrentStateStatusString(InterstitialAdConditionState state) const;
  static std::string_view StateName(InterstitialAdConditionState state);

  bool FirstInterstitialDisplayed() const { return _firstInterstitialDisplayed; }
  std::int32_t GamesPlayedSinceLastInterstitial() const { return _gamesPlayedSinceLastInterstitial; }

 private:
  std::int64_t Now() const;

  const TimeUtils& _timeUtils;
  SaveSystem& _saveSystem;
  bool _firstInterstitialDisplayed = false;
  std::int32_t _gamesPlayedSinceLastInterstitial = 0;
  std::int64_t _lastInterstitialTime = 0;
  std::int64_t _lastRewardedVideoTime = 0;
  std::int32_t _delayInSecondsBeforeFirstInterstitialAd;
  std::int32_t _delayInSecondsBetweenInterstitialAds;
  std::int32_t _maxGamesPlayedBetweenInterstitials;
  bool _rewardedVideosDelayFullscreen = true;
};

}  // namespace stelvane
