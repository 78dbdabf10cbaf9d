/*
 * Gates and schedules ads in front of an optional adapter, so calls to it are guarded against its
 * absence. Initialize subscribes, sets the pacing and starts the adapter; the start signal then
 * leads to delayed first loads. Privilege and stage tests happen here before an interstitial is
 * passed on, while rewarded videos skip them. Closed interstitials are counted in the save, and
 * IsFirstWatchInterstitialAd reads that count.
 */
#include "services/ads/ad_system.hpp"

#include "battle/stage/stage_system.hpp"
#include "engine/animation/tween.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/handle.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "services/ads/base_ad_sdk.hpp"

namespace stelvane {

// Defined here because the header only declares engine::Lifetime, and the unique_ptr needs the
// full type to destroy it.
AdSystem::AdSystem() = default;
AdSystem::~AdSystem() = default;

const engine::Handle& AdSystem::Owner() {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  return _lifetime->GetHandle();
}

void AdSystem::Later(float seconds, std::function<void()> call) {
  _tweens->DelayedCall(Owner(), seconds, std::move(call)).SetUnscaled();
}

void AdSystem::Initialize(std::int32_t interstitialCooldownSeconds) {
  // Subscribed before the adapter starts, so a start signal fired during its Initialize is still
  // heard.
  _signalBus->Subscribe<AdInitializedSignal>(this, &AdSystem::OnAdInitialized);
  _signalBus->Subscribe<IAPInitializeCompletedSignal>(this, &AdSystem::OnIAPInitializeCompleted);
  _signalBus->Subscribe<SubscriptionSuccessSignal>(this, &AdSystem::OnSubscriptionSuccess);
  _signalBus->Subscribe<SubscriptionExpiredSignal>(this, &AdSystem::OnSubscriptionExpired);
  if (!_adSDK) return;
  _adSDK->UpdateInterstitialAdDisplayCondition(interstitialCooldownSeconds, interstitialCooldownSeconds, 2);
  _adSDK->Initialize();
}

bool AdSystem::IsInitialized() const { return _adSDK && _adSDK->IsInitialized(); }

bool AdSystem::HoldsNoInterstitialAd() const { return _privilegeSystem->HasPrivilege(PrivilegeType::NoInterstitialAd); }

void AdSystem::OnAdInitialized() {
  // A privilege holder skips the interstitial load, but the rewarded load is scheduled either way.
  if (!HoldsNoInterstitialAd()) LoadBannerAndFullScreenVideoAd();
  Later(FirstRewardedLoadDelay, [this] {
    if (_adSDK) _adSDK->LoadRewardVideoAd();
  });
}

void AdSystem::LoadBannerAndFullScreenVideoAd() {
  Later(FirstInterstitialLoadDelay, [this] { LoadInterstitialAd(); });
  // Set when the load is scheduled, not when it runs, so a purchase or expiry signal during the
  // delay does not schedule another.
  _hasInitedBannerAndFullScreenVideoAd = true;
}

void AdSystem::OnIAPInitializeCompleted() {
  if (!_hasInitedBannerAndFullScreenVideoAd && !HoldsNoInterstitialAd()) LoadBannerAndFullScreenVideoAd();
}

void AdSystem::OnSubscriptionSuccess() {}

void AdSystem::OnSubscriptionExpired() {
  if (!_hasInitedBannerAndFullScreenVideoAd) LoadBannerAndFullScreenVideoAd();
}

bool AdSystem::ShowRewardVideoAd(std::function<void()> onRewarded) {
  if (!_adSDK) return false;
  // The wrapper is passed even when onRewarded is empty, so AdRewardedSignal still fires for that
  // payout.
  auto wrapper = [this, onRewarded = std::move(onRewarded)] {
    _signalBus->Fire(AdRewardedSignal{});
    if (onRewarded) onRewarded();
  };
  return _adSDK->ShowRewardVideoAd(std::move(wrapper));
}

bool AdSystem::CanShowInterstitialAd() const {
  return _stageSystem->GetNormalStageId() >= _globalSetting->UnlockInterstitialAdLevel;
}

void AdSystem::ShowInterstitialAd() {
  if (!CanShowInterstitialAd() || HoldsNoInterstitialAd() || !_adSDK) return;
  // Counted on close; a request the adapter turns down adds nothing.
  _adSDK->ShowInterstitialAd([this] {
    _saveSystem->SaveInt(WatchInterstitialAdCount, _saveSystem->LoadInt(WatchInterstitialAdCount, 0) + 1);
  });
}

bool AdSystem::IsFirstWatchInterstitialAd() {
  if (_saveSystem->HasKey(FirstWatchInterstitialAdFlagKey)) return false;
  // An early call with a count of 0 leaves the flag unset, so it does not use up the single true
  // answer.
  if (_saveSystem->LoadInt(WatchInterstitialAdCount, 0) < 1) return false;
  _saveSystem->SaveInt(FirstWatchInterstitialAdFlagKey, 1);
  return true;
}

void AdSystem::LoadInterstitialAd() {
  if (_adSDK) _adSDK->LoadInterstitialAd();
}
void AdSystem::LoadRewardVideoAd() {
  if (_adSDK) _adSDK->LoadRewardVideoAd();
}
void AdSystem::LoadBannerAd() {
  if (_adSDK) _adSDK->LoadBannerAds();
}
void AdSystem::ShowBannerAd() {
  if (_adSDK && !HoldsNoInterstitialAd()) _adSDK->ShowBannerAd(nullptr);
}
void AdSystem::DestroyBannerAd() {
  if (_adSDK) _adSDK->RemoveBannerAd();
}
bool AdSystem::IsBannerAdLoaded() const { return _adSDK && _adSDK->IsBannerAdLoaded(); }

}  // namespace stelvane
