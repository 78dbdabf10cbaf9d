#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/inject/container.hpp"
#include "engine/input/input.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/routine_host.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/purchase_sheet.hpp"
#include "platform/local/sheet_stack.hpp"
#include "store_run.hpp"

namespace stelvane {
namespace {

/// The store side as the game composes it: the root installer's bindings, the host's local store with its
/// sheet, and the host's frames, with the player's folder kept from one host to the next.
class StoreHostTest : public StoreTest {
 protected:
  StoreHostTest() {
    log.SetEnabled(false);
    options.dataDir = folder.Path() / "player";
    options.contentDir = Content();
    options.headless = true;
    options.nowMilliseconds = 1'800'000'000'000;
  }

  /// Starts the purchase side the way start-up does and waits for the store's prices.
  static void StartUp(GameHost& host) {
    engine::Container& container = host.GetContainer();
    container.Resolve<RoutineHost>()->Run(container.Resolve<PurchaseSystem>()->Initialize());
    container.Resolve<ShopSystem>()->Initialize();
    container.Resolve<PackSystem>()->Initialize();
    // Loads finish on worker threads, so this waits in real time as well as in frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!container.Resolve<PurchaseSystem>()->IsInitialized() && std::chrono::steady_clock::now() < end) {
      host.Frame(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(container.Resolve<PurchaseSystem>()->IsInitialized());
    for (int i = 0; i < 90; ++i) host.Frame(false);
  }
  /// A finger on the sheet's button, over two frames.
  static void Tap(GameHost& host, const char* button) {
    for (const platform::TappableRect& rect : host.GetServices().Sheets().TappableRects()) {
      if (rect.name != button) continue;
      host.GetInput().Press({rect.rect.x + rect.rect.width / 2, rect.rect.y + rect.rect.height / 2});
      host.Frame(false);
      host.GetInput().Release();
      host.Frame(false);
      return;
    }
    ADD_FAILURE() << "no " << button << " on screen";
  }
  static double GemsOf(GameHost& host) { return host.GetContainer().Resolve<CurrencySystem>()->Get(CurrencyType::Gem); }

  engine::Log log;
  HostOptions options;
};

TEST_F(StoreHostTest, AGameKilledDuringAPurchaseGrantsItOnceInTheNextGames) {
  enum class Death { InTheCallbackBeforeTheGrant, AfterTheFrameOfTheGrant };
  for (Death death : {Death::InTheCallbackBeforeTheGrant, Death::AfterTheFrameOfTheGrant}) {
    SCOPED_TRACE(death == Death::InTheCallbackBeforeTheGrant ? "in the callback" : "after the frame");
    std::filesystem::remove_all(options.dataDir);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      GameHost host(options, log);
      StartUp(host);
      ShopSystem& shop = *host.GetContainer().Resolve<ShopSystem>();
      shop.Buy(*shop.Get(3), [death](bool, const std::string&, const std::string&) {
        if (death == Death::InTheCallbackBeforeTheGrant) ::raise(SIGKILL);
      });
      Tap(host, platform::PurchaseSheet::kConfirm);
      host.Frame(false);  // the store's answer, the grant and the frame's commit
      ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
    for (int game = 0; game < 2; ++game) {
      SCOPED_TRACE(game);
      GameHost host(options, log);
      StartUp(host);
      EXPECT_EQ(GemsOf(host), 80) << "granted once, by the product the store delivered again";
      EXPECT_EQ(host.GetContainer().Resolve<ShopSystem>()->BoughtCount(3), 1);
      const auto& orders = host.GetServices().Store().Ledger().Orders();
      ASSERT_EQ(orders.size(), 1u);
      EXPECT_TRUE(orders[0].completed);
    }
  }
}

}  // namespace
}  // namespace stelvane
