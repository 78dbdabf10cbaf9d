/*
 * Decides whether a video may be shown and holds its callback until the ad reports back. A show
 * call stores the callback, then hands over to the matching DoShow method; a GetCurrent method
 * later takes the callback out, so it is handed over once. Interstitials also pass the display
 * conditions, rewarded videos do not.
 */
#include "services/ads/base_ad_sdk.hpp"

#include <stdexcept>

#include "services/ads/interstitial_ad_display_conditions.hpp"

namespace stelvane {

namespace {
// An empty list gives a null action, which callers must test before running it.
BaseAdSDK::Action Pop(std::vector<BaseAdSDK::Action>& stack) {
  if (stack.empty()) return nullptr;
  BaseAdSDK::Action action = std::move(stack.back());
  stack.pop_back();
  return action;
}
}  // namespace

BaseAdSDK::BaseAdSDK() = default;
BaseAdSDK::~BaseAdSDK() = default;

void BaseAdSDK::UpdateInterstitialAdDisplayCondition(std::int32_t delayBefore, std::int32_t delayBetween,
                                                     std::int32_t maxGames) {
  // Replaces the old conditions object, so a reference obtained earlier from DisplayConditions is
  // no longer valid.
  _interstitialAdDisplayCondition =
      std::make_unique<InterstitialAdDisplayConditions>(*_timeUtils, *_saveSystem, delayBefore, delayBetween, maxGames);
}

InterstitialAdDisplayConditions& BaseAdSDK::DisplayConditions() {
  // Made at first need rather than in the constructor, since the clock and the saves arrive after it.
  if (!_interstitialAdDisplayCondition) UpdateInterstitialAdDisplayCondition(60, 60, 2);
  return *_interstitialAdDisplayCondition;
}

BaseAdSDK::Action BaseAdSDK::GetCurrentCallBackAction() { return Pop(_rewardActions); }
BaseAdSDK::Action BaseAdSDK::GetCurrentInterstitialClosedAction() { return Pop(_interstitialClosedActions); }

void BaseAdSDK::DropInterstitialClosedAction() { _interstitialClosedActions.clear(); }
void BaseAdSDK::DropRewardAction() { _rewardActions.clear(); }

void BaseAdSDK::ShowBannerAd(const std::string& /*adId*/, BannerPosition /*position*/, Action onBannerLoaded) {
  _onBannerLoaded = std::move(onBannerLoaded);
}

bool BaseAdSDK::ShowInterstitialAd(const std::string& adId, Action onClosed) {
  if (!DisplayConditions().AreConditionsMet()) return false;
  if (!IsInterstitialAdLoaded(adId)) return false;
  // Clearing drops a callback left by an ad that never reported its close. Storing the new one
  // before the show means a close reported at once still finds it.
  _interstitialClosedActions.clear();
  if (onClosed) _interstitialClosedActions.push_back(std::move(onClosed));
  DoShowInterstitialAd(adId);
  return true;
}

bool BaseAdSDK::ShowRewardVideoAd(const std::string& adId, Action onAdRewarded) {
  // An empty id throws, whereas a video that is not ready returns false and keeps the pending
  // callback.
  if (adId.empty()) throw std::invalid_argument("reward video ad id is not set.");
  const bool ready = IsRewardVideoAdLoaded(adId);
  if (ready) {
    _rewardActions.clear();
    if (onAdRewarded) _rewardActions.push_back(std::move(onAdRewarded));
    DoShowRewardAd(adId);
  }
  return ready;
}

}  // namespace stelvane
