/*
 * Brings up the store, analytics and ads, and moves on to BackgroundProcedure once all conditions
 * hold. A coroutine and a signal handler work side by side and meet in _isConsentGathered, which
 * either of them can set.
 */
#include "framework/procedures/sdk_initialize_procedure.hpp"

#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/background_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "platform/analytics.hpp"
#include "platform/attribution.hpp"
#include "progression/purchase_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

void SDKInitializeProcedure::OnEnter() {
  // Subscribed before the routine runs, so an answer that arrives while the store is still
  // starting is not missed.
  _signalBus->Subscribe<CMPInitializedSignal>(this, &SDKInitializeProcedure::OnCMPInitialized);
  _routineHost->Run(Run(), "SDKInitialize");
}

Routine SDKInitializeProcedure::Run() {
  co_await _purchaseSystem->Initialize();
  // A saved flag stands in for the signal, so a returning player does not have to wait for it.
  if (_saveSystem->HasKey(Constant::CmpInitializationFlag)) {
    StartAnalytics();
    _isConsentGathered = true;
  }
  _adSystem->Initialize(_globalSetting->InterstitialAdCd);
  // Polls all three, since they can become true in any order.
  co_await Until(
      [this] { return _isConsentGathered && _adSystem->IsInitialized() && _analysisSystem->IsInitialized(); });
  _procedureSystem->ChangeProcedure<BackgroundProcedure>();
}

void SDKInitializeProcedure::OnCMPInitialized() {
  // With the flag already saved, starting analytics is left to Run.
  if (!_saveSystem->HasKey(Constant::CmpInitializationFlag)) {
    StartAnalytics();
    _saveSystem->SaveBool(Constant::CmpInitializationFlag, true);
  }
  _isConsentGathered = true;
}

void SDKInitializeProcedure::StartAnalytics() {
  _analysisSystem->Initialize();
  // The attribution service knows the player by the event service's id, so the two can be joined.
  if (_analytics && _attribution) _attribution->SetCustomUserId(_analytics->DistinctId());
}

void SDKInitializeProcedure::OnLeave(bool) {
  _signalBus->TryUnsubscribe<CMPInitializedSignal>(this, &SDKInitializeProcedure::OnCMPInitialized);
}

}  // namespace stelvane
