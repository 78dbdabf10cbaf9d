/*
 * Gives ad events a pure interface and an implementation with empty bodies. A new event added to
 * AdListener must also be added to DefaultAdListener, or that class becomes abstract and can no
 * longer be created.
 */
#pragma once

#include "services/ads/ad_callback_info.hpp"

namespace stelvane {

/// Hears every event of the ad adapter, each with its record. Nothing calls `OnAdRequest`.
class AdListener {
 public:
  // Virtual so that a listener deleted through this base runs its own destructor.
  virtual ~AdListener() = default;
  virtual void OnInitializeSuccess() = 0;
  // The record is passed by value, so a listener may change or keep its copy without affecting the
  // caller's.
  virtual void OnAdRequest(AdCallbackInfo info) = 0;
  virtual void OnAdLoaded(AdCallbackInfo info) = 0;
  virtual void OnAdLoadedFailed(AdCallbackInfo info) = 0;
  virtual void OnAdShow(AdCallbackInfo info) = 0;
  virtual void OnAdShowError(AdCallbackInfo info) = 0;
  virtual void OnAdShowCompleted(AdCallbackInfo info) = 0;
  virtual void OnAdClicked(AdCallbackInfo info) = 0;
  virtual void OnAdClosed(AdCallbackInfo info) = 0;
  virtual void OnAdRewarded(AdCallbackInfo info) = 0;
  virtual void OnAdRevenuePaid(AdCallbackInfo info) = 0;
};

/// A listener that ignores everything, for builds without ad reports.
class DefaultAdListener final : public AdListener {
 public:
  void OnInitializeSuccess() override {}
  void OnAdRequest(AdCallbackInfo) override {}
  void OnAdLoaded(AdCallbackInfo) override {}
  void OnAdLoadedFailed(AdCallbackInfo) override {}
  void OnAdShow(AdCallbackInfo) override {}
  void OnAdShowError(AdCallbackInfo) override {}
  void OnAdShowCompleted(AdCallbackInfo) override {}
  void OnAdClicked(AdCallbackInfo) override {}
  void OnAdClosed(AdCallbackInfo) override {}
  void OnAdRewarded(AdCallbackInfo) override {}
  void OnAdRevenuePaid(AdCallbackInfo) override {}
};

}  // namespace stelvane
