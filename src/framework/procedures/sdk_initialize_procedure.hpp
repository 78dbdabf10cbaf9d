#pragma once

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane::platform {
class Analytics;
class Attribution;
}  // namespace stelvane::platform

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class GameProcedureSystem;
class PurchaseSystem;
class RoutineHost;
class SaveSystem;
struct GlobalSetting;

/// Starts the outside services: the store, then analytics (at once when the player agreed on an earlier
/// run, else when the consent answer comes), then ads, and waits until consent, ads and analytics all stand.
class SDKInitializeProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  /// The consent answer: analytics starts unless an earlier run already recorded consent.
  void OnCMPInitialized();

  bool IsConsentGathered() const { return _isConsentGathered; }

 private:
  Routine Run();
  void StartAnalytics();

  Injected<GameProcedureSystem> _procedureSystem;
  Injected<PurchaseSystem> _purchaseSystem;
  Injected<RoutineHost> _routineHost;
  Injected<SaveSystem> _saveSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<AdSystem> _adSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<engine::SignalBus> _signalBus;
  Injected<platform::Analytics> _analytics{kOptional};
  Injected<platform::Attribution> _attribution{kOptional};
  bool _isConsentGathered = false;
};

}  // namespace stelvane
