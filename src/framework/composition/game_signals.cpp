/*
 * Creates the game's signal bus, declares its signal types on it and gives the container
 * ownership. The bus is built from the container's log and slot table, so both have to be
 * available first.
 */
#include "framework/composition/game_signals.hpp"

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"

namespace stelvane {

// The slot table is resolved and dereferenced at once, so it must already be bound in this
// container; the host binds the scene's slots before it runs the installers.
void GameSignalsInstaller::InstallBindings(engine::Container& container) {
  auto bus = std::make_unique<engine::SignalBus>(container.GetLog(), *container.Resolve<engine::SlotTable>());
  // Declaring has to come before the next step, because moving the pointer into the container
  // leaves `bus` null.
  DeclareSignals(*bus);
  container.BindOwned(std::move(bus));
}

// Works on the bus alone and needs no container, which keeps the list of signals apart from how
// the bus is made and owned. Each signal is identified by its C++ type, with no name or number to
// keep in step. A new signal type gets its own line here, once.
void GameSignalsInstaller::DeclareSignals(engine::SignalBus& bus) {
  bus.Declare<LocalizationChangedSignal>();
  bus.Declare<CurrencyValueChangedSignal>();
  bus.Declare<CurrencyChangedImmediateSignal>();
  bus.Declare<UICurrencySetSignal>();
  bus.Declare<UICurrencyAddedSignal>();
  bus.Declare<StageWonSignal>();
  bus.Declare<StageCompletedSignal>();
  bus.Declare<StagePhaseStartSignal>();
  bus.Declare<StagePhaseEndSignal>();
  bus.Declare<QuorathHitSignal>();
  bus.Declare<QuorathKilledSignal>();
  bus.Declare<QuorathKilledFinishedSignal>();
  bus.Declare<QuorathUpgradeTrainingLevelSignal>();
  bus.Declare<MinionKilledSignal>();
  bus.Declare<SingleFireDestroyedSignal>();
  bus.Declare<FrostAreaDisappearedSignal>();
  bus.Declare<StelvaneReleaseMagicSignal>();
  bus.Declare<StelvaneReadyToDieSignal>();
  bus.Declare<StelvaneRevivedSignal>();
  bus.Declare<UltimateSkillMagicInitializedSignal>();
  bus.Declare<UltimateSkillReleaseSignal>();
  bus.Declare<UltimateSkillChargedSignal>();
  bus.Declare<UltimateSkillReadySignal>();
  bus.Declare<ItemEffectActiveSignal>();
  bus.Declare<ItemEffectInactiveSignal>();
  bus.Declare<SignInRewardClaimedSignal>();
  bus.Declare<IAPInitializeCompletedSignal>();
  bus.Declare<IAPBuyProductCompletedSignal>();
  bus.Declare<ImageDownloadStartSignal>();
  bus.Declare<ImageDownloadCompletedSignal>();
  bus.Declare<VideoDownloadStartSignal>();
  bus.Declare<VideoDownloadCompletedSignal>();
  bus.Declare<PackBoughtSignal>();
  bus.Declare<SubscriptionSuccessSignal>();
  bus.Declare<SubscriptionExpiredSignal>();
  bus.Declare<AdInitializedSignal>();
  bus.Declare<AdRewardedSignal>();
  bus.Declare<CMPInitializedSignal>();
  bus.Declare<DeferredDeepLinkReceivedSignal>();
  bus.Declare<RedPointStageChangedSignal>();
  bus.Declare<TrainingProfitQuickCollectedSignal>();
  bus.Declare<MagicUpgradedSignal>();
  bus.Declare<MagicEquippedSignal>();
  bus.Declare<PlayerPressDownSignal>();
  bus.Declare<PlayerPressUpSignal>();
}

}  // namespace stelvane
