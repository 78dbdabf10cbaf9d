/*
 * Checks buying through the store: configured and store prices, the signals that report a result,
 * ownership, and when an order is marked completed. A purchase takes several steps: BuyProduct
 * opens it, Answer settles the store's sheet, and a following frame delivers it. The store hears
 * of completion on a frame after the delivery has been committed, so tests pass false to Frame to
 * hold the commit back. The fixture records the signals, and the store's ledger shows what the
 * store was told.
 */
#include "store_run.hpp"

namespace stelvane {
namespace {

struct Heard {
  std::vector<IAPBuyProductCompletedSignal> bought;
  std::vector<IAPOperationStatus> initialized;
};

class PurchaseTest : public StoreTest {
 protected:
  // Signals fired before this call are not recorded, so it comes before the first purchase or
  // set-up whose signals a test checks.
  void Listen(StoreRun& run) {
    run.bus->Subscribe<IAPBuyProductCompletedSignal>(
        owner.GetHandle(), [this](const IAPBuyProductCompletedSignal& s) { heard.bought.push_back(s); });
    run.bus->Subscribe<IAPInitializeCompletedSignal>(
        owner.GetHandle(), [this](const IAPInitializeCompletedSignal& s) { heard.initialized.push_back(s.Status); });
  }
  // Declared before the owner, which is built from it; members are constructed in this order. The
  // runs are locals of the tests and are gone before these members.
  engine::SlotTable ownerSlots;
  engine::Lifetime owner{ownerSlots};
  Heard heard;
};

TEST_F(PurchaseTest, PricesAreConfiguredUntilTheStoreAnswersAndItsOwnASecondAfter) {
  // The run is built by hand instead of with StartStore, so that the time before the store's
  // set-up can be observed.
  StoreRun run(folder.Path(), clock, Setting());
  Listen(run);
  bool read = false;
  run.Purchases().LoadConfig([&] { read = true; });
  ASSERT_TRUE(run.RunUntil([&] { return read; }));
  // The pointer is kept for the whole test: the store's prices are later written into this same
  // record.
  PurchaseProductInfo* gems = run.Purchases().GetProductInfo(2);
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->LocalizedPriceStr, "4.99 USD");
  EXPECT_FLOAT_EQ(gems->Price, 4.99f);
  EXPECT_EQ(run.Purchases().GetProductInfo(42), nullptr);

  // Before set-up: the store is not asked, the failure is signalled inside the call, and the call succeeds.
  EXPECT_EQ(run.Purchases().BuyProduct(2), IAPOperationStatus::Success);
  ASSERT_EQ(heard.bought.size(), 1u);
  EXPECT_EQ(heard.bought[0].Message, "Store not initialized.");
  EXPECT_EQ(heard.bought[0].ProductInfo, nullptr);
  EXPECT_FALSE(run.Purchases().HasActiveProducts(platform::ProductType::Subscription));
  EXPECT_FALSE(run.Purchases().RefreshSubscriptionStatus());
  ASSERT_FALSE(run.errors.empty());
  EXPECT_NE(run.errors.back().find("Not Initialized"), std::string::npos);

  run.Purchases().InitializeIAP();
  ASSERT_TRUE(run.RunUntil([&] { return run.Purchases().IsInitialized(); }));
  // Thirty frames fall short of the second, and the forty below take the total past it. The
  // completed signal waits for the prices too, although IsInitialized already holds.
  run.Frames(30);
  EXPECT_EQ(gems->LocalizedPriceStr, "4.99 USD") << "the store's prices arrive a second after its answer";
  EXPECT_TRUE(heard.initialized.empty());
  run.Frames(40);
  EXPECT_EQ(heard.initialized, std::vector{IAPOperationStatus::Success});
  EXPECT_EQ(gems->LocalizedPriceStr, "1.49 EUR");
  EXPECT_FLOAT_EQ(gems->Price, 1.49f);
  // The configured price survives beside the store's.
  EXPECT_FLOAT_EQ(gems->ConfigPrice, 4.99f);
  EXPECT_EQ(gems->IsoCurrencyCode, "EUR");
}

TEST_F(PurchaseTest, UnknownProductsFailAtOnceAndRepeatedNamesBuyTheFirstRow) {
  // The third row repeats id 2 and is dropped. Products 2 and 3 share the name "Gems" but have
  // different store ids.
  AddAsset("PurchaseProductConfig", ProductTable({{2, "gems.small", "Gems", 0, 4.99f},
                                                  {3, "gems.other", "Gems", 0, 9.99f},
                                                  {2, "gems.again", "Again", 0, 1.99f}}));
  auto run = StartStore();
  Listen(*run);
  EXPECT_EQ(run->Purchases().ProductConfigs().size(), 2u) << "a repeated id is left out";
  // An unknown id fails in the return value and sends no signal, unlike a purchase before set-up,
  // which returns Success and signals the failure.
  EXPECT_EQ(run->Purchases().BuyProduct(42), IAPOperationStatus::Fail);
  EXPECT_TRUE(heard.bought.empty());
  EXPECT_NE(run->errors.back().find("can not find product[42]"), std::string::npos);

  EXPECT_EQ(run->Purchases().BuyProduct(3), IAPOperationStatus::Success);
  ASSERT_TRUE(run->Answer());
  run->Frame();
  ASSERT_EQ(run->store->Ledger().Orders().size(), 1u);
  // Product 3 was asked for, but the order carries the store id of the first row named "Gems".
  EXPECT_EQ(run->store->Ledger().Orders()[0].storeId, "gems.small");
}

TEST_F(PurchaseTest, StoreFailuresAreSignalledWithTheirReason) {
  auto run = StartStore();
  Listen(*run);
  run->Purchases().BuyProduct(2);
  ASSERT_TRUE(run->Answer(platform::PurchaseSheet::kCancel));
  run->Frame();
  ASSERT_EQ(heard.bought.size(), 1u);
  EXPECT_EQ(heard.bought[0].Status, IAPOperationStatus::Fail);
  EXPECT_EQ(heard.bought[0].Message, "Buy Product[gems.small] failed! Reason: UserCancelled");
  // A failure carries no product, so listeners cannot match it to what they asked for.
  EXPECT_EQ(heard.bought[0].ProductInfo, nullptr);
}

TEST_F(PurchaseTest, OwnershipFollowsTheProductTypeAndEveryOrderIsCompletedOnceSaved) {
  auto run = StartStore();
  Listen(*run);
  const struct {
    int product;
    bool owned;
    // Product 11 is sold by nothing in the game, so it leaves no grant to wait for and its
    // completion is not checked before the commit.
    bool granted;
  } cases[] = {{2, false, true}, {7, true, true}, {9, true, true}, {11, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    // Cleared for each case, so that the size check below counts one purchase.
    heard.bought.clear();
    run->Purchases().BuyProduct(c.product);
    ASSERT_TRUE(run->Answer());
    run->Frame(false);
    ASSERT_EQ(heard.bought.size(), 1u);
    EXPECT_EQ(heard.bought[0].Status, IAPOperationStatus::Success);
    EXPECT_EQ(heard.bought[0].Message, "Purchase Successful");
    EXPECT_EQ(heard.bought[0].OrderId, run->store->Ledger().Orders().back().orderId);
    EXPECT_EQ(run->Purchases().HasBought(c.product), c.owned);
    if (c.granted) EXPECT_FALSE(run->store->Ledger().Orders().back().completed) << "the grant is not on disk yet";
    // The commit alone does not reach the store; the next frame sees that it went through and
    // completes the order.
    run->preferences->Commit();
    run->Frame();
    EXPECT_TRUE(run->store->Ledger().Orders().back().completed);
  }
}

TEST_F(PurchaseTest, AProductNothingSellsIsCompletedWithAnError) {
  auto run = StartStore();
  run->Purchases().BuyProduct(11);
  ASSERT_TRUE(run->Answer());
  // One frame to deliver, one to complete. An order that grants nothing is still completed, with
  // an error in the log.
  run->Frames(2);
  EXPECT_TRUE(run->store->Ledger().Orders().back().completed);
  EXPECT_TRUE(std::ranges::any_of(run->errors, [](const std::string& line) {
    return line.find("which nothing in the game sells") != std::string::npos;
  }));
}

TEST_F(PurchaseTest, TheStoreIsToldOnlyAfterACommitThatWentThrough) {
  auto run = StartStore();
  run->Purchases().BuyProduct(2);
  ASSERT_TRUE(run->Answer());
  run->Frame(false);
  // Six frames now pass without a commit, so the delay depends on the save and not on the number
  // of frames.
  for (int i = 0; i < 5; ++i) run->Frame(false);
  EXPECT_FALSE(run->store->Ledger().Orders().back().completed) << "no commit, no completion";
  run->Frames(2);
  EXPECT_TRUE(run->store->Ledger().Orders().back().completed);
}

}  // namespace
}  // namespace stelvane
