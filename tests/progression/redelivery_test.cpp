/*
 * Checks that a confirmed purchase is granted exactly once when the process dies around its
 * delivery. The first run lives in a child process that is killed, and later runs open the same
 * folder and find the order in the store's ledger. Each kind of purchase brings its own buy step
 * and a check of what a number of grants leaves behind. Two further tests cover an order that
 * arrives before the shop and pack tables are read, and a callback whose screen has gone.
 */
#include "store_run.hpp"

namespace stelvane {
namespace {

/// Where the first run dies after the player confirmed the purchase.
enum class Death {
  BeforeTheDeliveryWasSaved,  // killed within the frame of the delivery, before its commit
  BeforeTheStoreHeard,        // the frame was committed, the completion due at the next frame never ran
};

struct Bought {
  const char* name;
  int product;
  std::function<void(StoreRun&)> buy;
  /// What one grant leaves, read in the later run.
  std::function<void(StoreRun&, int grants)> check;
};

// The checks scale with the number of grants, so a double delivery shows: one gem purchase leaves
// 80, two would leave 160. The one-time pack and the subscription compare with grants > 0, as they
// are either held or not.
std::vector<Bought> Purchases() {
  return {
      {"gems", 2, [](StoreRun& run) { run.Shop().Buy(*run.Shop().Get(3), nullptr); },
       [](StoreRun& run, int grants) {
         EXPECT_EQ(Gems(run), 80.0 * grants);
         EXPECT_EQ(run.Shop().BoughtCount(3), grants);
       }},
      {"bundle", 7, [](StoreRun& run) { run.Shop().Buy(*run.Shop().Get(4), nullptr); },
       [](StoreRun& run, int grants) {
         EXPECT_EQ(Gold(run), 5000.0 * grants);
         EXPECT_EQ(Gems(run), 20.0 * grants);
       }},
      {"pack", 1, [](StoreRun& run) { run.Packs().Buy(*run.Packs().Get(1), nullptr); },
       [](StoreRun& run, int grants) {
         EXPECT_EQ(Gems(run), 300.0 * grants);
         EXPECT_EQ(Gold(run), 700.0 * grants);
         EXPECT_EQ(run.Packs().HasBought(1), grants > 0);
       }},
      {"subscription", 10,
       [](StoreRun& run) {
         VipSubscriptionInfo offer = run.Subscriptions().Get(SubscriptionType::BattleVIP);
         run.Subscriptions().Subscribe(offer, nullptr);
       },
       [](StoreRun& run, int grants) {
         EXPECT_EQ(run.Subscriptions().HasActivated(SubscriptionType::BattleVIP), grants > 0);
         EXPECT_EQ(run.Get<PrivilegeSystem>().Mask(), grants > 0 ? 120 : 0);
         EXPECT_EQ(run.Get<RedPointSystem>().GetRedPointCount(RedPointType::SubscriptionBattleVipDailyReward, 0),
                   grants > 0 ? 1 : 0);
       }},
  };
}

class RedeliveryTest : public StoreTest {};

TEST_F(RedeliveryTest, APurchaseCutShortByADeathIsGrantedOnceByTheNextRuns) {
  for (const Bought& bought : Purchases()) {
    for (Death death : {Death::BeforeTheDeliveryWasSaved, Death::BeforeTheStoreHeard}) {
      SCOPED_TRACE(testing::Message() << bought.name << (death == Death::BeforeTheStoreHeard ? " saved" : " unsaved"));
      // Each of the eight combinations starts from an empty player and an empty ledger, which the
      // single-order check below relies on.
      std::filesystem::remove_all(folder.Path() / "data");
      RunStoreAndKill([&](StoreRun& run) {
        bought.buy(run);
        // A failed expectation inside the child would die with it, so the body just returns and
        // the parent finds the missing order.
        if (!run.Answer()) return;
        // True commits the delivery before the kill, false leaves it unsaved. In both cases the
        // store has not yet been told.
        run.Frame(death == Death::BeforeTheStoreHeard);
      });
      {
        auto run = StartStore();
        const auto& orders = run->store->Ledger().Orders();
        ASSERT_EQ(orders.size(), 1u) << "the store took the order";
        EXPECT_TRUE(orders[0].completed) << "the store was told in the next run";
        bought.check(*run, 1);
        EXPECT_TRUE(run->Purchases().HasGranted(orders[0].orderId));
      }
      {
        // A third run must change nothing: the order is completed and its grant recorded, so the
        // balance stays at one grant.
        auto run = StartStore();
        bought.check(*run, 1);
      }
    }
  }
}

TEST_F(RedeliveryTest, ADeliveryWaitsForTheShopAndPackTables) {
  RunStoreAndKill([](StoreRun& run) {
    run.Shop().Buy(*run.Shop().Get(3), nullptr);
    run.Answer();
    run.Frame(false);
  });
  // Built by hand so that purchases can start while the shop and pack tables are still unread.
  StoreRun run(folder.Path(), clock, Setting());
  bool done = false;
  // The lambda captures nothing and takes the flag as a parameter, because a coroutine copies its
  // parameters into its frame but reaches captures through the lambda object.
  auto wrapper = [](Routine inner, bool* flag) -> Routine {
    co_await std::move(inner);
    *flag = true;
  };
  // Run beside the test's own frames instead of awaited, so that the state before the tables are
  // read can be checked.
  run.container.Resolve<RoutineHost>()->Run(wrapper(run.Purchases().Initialize(), &done));
  ASSERT_TRUE(run.RunUntil([&] { return run.Purchases().IsInitialized(); }));
  run.Frames(10);
  EXPECT_EQ(Gems(run), 0) << "the shop's table is not read yet";
  EXPECT_FALSE(run.store->Ledger().Orders()[0].completed);
  // Once both tables are read, the waiting order is granted and completed without the player
  // buying again.
  run.Shop().Initialize();
  run.Packs().Initialize();
  ASSERT_TRUE(run.RunUntil([&] { return run.store->Ledger().Orders()[0].completed; }));
  EXPECT_EQ(Gems(run), 80);
  EXPECT_EQ(run.Shop().BoughtCount(3), 1);
}

TEST_F(RedeliveryTest, AScreenThatIsGoneIsNotNeededForTheGrant) {
  auto run = StartStore();
  int heard = 0;
  {
    // The screen's only owner ends with this block, before the store answers. The callback then
    // finds it expired and counts nothing, while the grant below still arrives.
    auto screen = std::make_shared<int>(0);
    std::weak_ptr<int> alive = screen;
    run->Shop().Buy(*run->Shop().Get(3), [alive, &heard](bool success, const std::string&, const std::string&) {
      if (alive.expired()) return;  // the card was closed meanwhile
      heard += success ? 1 : 0;
    });
  }
  ASSERT_TRUE(run->Answer());
  run->Frames(3);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Gems(*run), 80);
  EXPECT_TRUE(run->store->Ledger().Orders()[0].completed);
}

}  // namespace
}  // namespace stelvane
