/*
 * Installs the game's signal declarations into a bare container and checks that the bus knows a
 * sample of them. Signals without a subscriber are fired to show that this logs no error, and one
 * subscribed signal is fired to show that its payload arrives.
 */
#include "framework/composition/game_signals.hpp"

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"

#include <gtest/gtest.h>

namespace stelvane {

TEST(GameSignals, EverySignalIsDeclaredAndOnesWithoutReceiversChangeNothing) {
  engine::Log log;
  log.SetEnabled(false);
  int errors = 0;
  // The comparison counts as 1 for an error line and 0 for others.
  log.AddListener([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  engine::SlotTable slots;
  engine::Container container(log);
  container.BindInstance(&slots);
  GameSignalsInstaller::InstallBindings(container);
  auto& bus = *container.Resolve<engine::SignalBus>();
  EXPECT_TRUE(bus.IsDeclared<LocalizationChangedSignal>());
  EXPECT_TRUE(bus.IsDeclared<PlayerPressUpSignal>());
  EXPECT_TRUE(bus.IsDeclared<SingleFireDestroyedSignal>());
  bus.Fire(StagePhaseStartSignal{});
  bus.Fire(VideoDownloadStartSignal{7});
  int received = 0;
  // Subscriptions are tied to this owner's handle.
  engine::Lifetime owner(slots);
  bus.Subscribe<MagicUpgradedSignal>(owner.GetHandle(), [&](const MagicUpgradedSignal& s) { received += s.MagicId; });
  bus.Fire(MagicUpgradedSignal{3});
  EXPECT_EQ(received, 3);
  EXPECT_EQ(errors, 0);
}

}  // namespace stelvane
