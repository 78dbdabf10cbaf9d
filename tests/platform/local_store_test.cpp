/*
 * Tests LocalStore, a shop that asks for each purchase on a sheet and keeps its records in a
 * ledger file. A purchase is confirmed, delivered to the listener, and stays pending until
 * CompletePurchase is called. Restart puts a new store on the same ledger, which shows what
 * survives between runs. Refused purchases open no sheet. Call Initialize before expecting any
 * answer, because it hands over the listener.
 */
#include "platform/local/local_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/local/purchase_sheet.hpp"
#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

// 64-bit on purpose: 30 days are 2,592,000,000 ms, more than a 32-bit int can hold.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

/// What the store said, in order.
struct Answers : StoreListener {
  void OnInitialized() override { said.push_back("initialized"); }
  void OnInitializeFailed(StoreInitFailure reason, const std::string&) override {
    said.push_back(std::string("initialize failed ") + StoreInitFailureName(reason));
  }
  void OnPurchaseDelivered(const DeliveredPurchase& purchase) override {
    said.push_back("delivered " + purchase.product.storeId + " " + purchase.transactionId);
    delivered.push_back(purchase);
  }
  void OnPurchaseFailed(const std::string& storeId, PurchaseFailure reason, const std::string&) override {
    said.push_back("failed " + storeId + " " + PurchaseFailureName(reason));
  }
  std::vector<std::string> said;
  // Kept whole because the tests need the transaction ids to complete purchases later.
  std::vector<DeliveredPurchase> delivered;
};

class LocalStoreTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Restart();
  }

  /// A new run on the same player's files.
  void Restart() {
    // Cleared in place, so each run's events are compared on their own.
    answers = Answers{};
    LocalStoreOptions options;
    options.listings = {{"gems_small", "A few gems", "A pouch of gems", 4.99, "USD", true}};
    // The new store is built, and reads the ledger, before the assignment destroys the old one.
    // Whatever should survive must therefore be on disk by then, not written on destruction.
    // Switches such as SetDown start afresh.
    store = std::make_unique<LocalStore>(log, sheets, clock, folder / "ledger.json", options);
  }

  void Initialize() {
    // One product of each type. Only gems_small has a listing, so the other two show what an
    // unlisted product looks like.
    store->Initialize({{"gems_small", ProductType::Consumable},
                       {"no_ads", ProductType::NonConsumable},
                       {"vip", ProductType::Subscription}},
                      answers);
    store->Update(1);
  }

  /// Buys through the sheet; the store's answer comes at the update after it closed.
  void Buy(const std::string& storeId, const char* button = PurchaseSheet::kConfirm) {
    store->Purchase(storeId);
    // A fatal check leaves only this helper, and the calling test goes on, so later failures may
    // stem from this one.
    ASSERT_TRUE(sheets.Active()) << "no purchase sheet for " << storeId;
    Tap(button);
    ASSERT_FALSE(sheets.Active());
    sheets.DeliverAnswers();
    store->Update(0);
  }

  /// A purchase the store refuses without a sheet.
  void Refused(const std::string& storeId) {
    store->Purchase(storeId);
    EXPECT_FALSE(sheets.Active()) << storeId << " was not refused";
    // Even a refusal is not answered inside Purchase but at the next update.
    store->Update(0);
  }

  Answers answers;
  std::unique_ptr<LocalStore> store;
};

TEST_F(LocalStoreTest, APurchaseGoesThroughItsSheetAndIsAnsweredAfterTheGameResumes) {
  Initialize();
  ASSERT_EQ(answers.said, std::vector<std::string>{"initialized"});
  const auto product = store->Product("gems_small");
  ASSERT_TRUE(product);
  EXPECT_EQ(product->localizedPriceText, "$4.99");
  EXPECT_DOUBLE_EQ(product->localizedPrice, 4.99);
  EXPECT_EQ(product->isoCurrencyCode, "USD");
  EXPECT_EQ(product->localizedTitle, "A few gems");
  EXPECT_EQ(store->Product("no_ads")->localizedTitle, "no_ads");  // unlisted: sold under its id

  store->Purchase("gems_small");
  ASSERT_TRUE(sheets.Active());
  EXPECT_EQ(pauses, std::vector<bool>{true});
  Tap(PurchaseSheet::kConfirm);
  // Resumed first; the delivery waits for the next update.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(answers.said.size(), 1u);
  sheets.DeliverAnswers();
  ASSERT_EQ(answers.delivered.size(), 1u);
  EXPECT_EQ(answers.said.back(), "delivered gems_small LOCAL.000001");
  // A consumable counts as owned only while its purchase is pending; completing it clears the
  // receipt so it can be bought again.
  EXPECT_TRUE(store->Product("gems_small")->hasReceipt);  // until the game completes it

  store->CompletePurchase("LOCAL.000001");
  EXPECT_FALSE(store->Product("gems_small")->hasReceipt);
  Buy("gems_small", PurchaseSheet::kCancel);
  EXPECT_EQ(answers.said.back(), "failed gems_small UserCancelled");
}

TEST_F(LocalStoreTest, UncompletedPurchasesComeAgainOncePerRunUntilCompleted) {
  Initialize();
  Buy("gems_small");
  Buy("no_ads");
  // Entry 1 is no_ads, the second thing bought. Entry 0, the gems, is left pending on purpose.
  store->CompletePurchase(answers.delivered[1].transactionId);
  const std::string pending = answers.delivered[0].transactionId;

  // Two runs, because being delivered again does not complete a purchase. The extra update in each
  // run must not deliver it a second time, and the transaction id stays the same.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Initialize();
    store->Update(1);
    EXPECT_EQ(answers.said, (std::vector<std::string>{"initialized", "delivered gems_small " + pending}));
    EXPECT_TRUE(store->Product("no_ads")->hasReceipt);  // a non-consumable stays owned
  }
  store->CompletePurchase(pending);
  Restart();
  Initialize();
  EXPECT_EQ(answers.said, std::vector<std::string>{"initialized"});
  // Order ids go on from where the last run left them.
  Buy("gems_small");
  // The gems took number 1 and no_ads number 2, so a third purchase gets 3 even after the
  // restarts.
  EXPECT_EQ(answers.delivered.back().transactionId, "LOCAL.000003");
}

TEST_F(LocalStoreTest, SubscriptionsEndThirtyDaysAfterThePurchaseOrWhenExpired) {
  Initialize();
  Buy("vip");
  store->CompletePurchase(answers.delivered[0].transactionId);
  const std::int64_t bought = clock.NowMilliseconds();
  auto vip = store->Product("vip");
  ASSERT_TRUE(vip->subscription);
  // The clock is moved only by the test, so the end can be checked to the millisecond.
  EXPECT_EQ(vip->subscription->expiryMilliseconds, bought + 30 * kDay);

  // One millisecond before the end the subscription still holds and buying it again is refused; at
  // exactly 30 days it has ended. The end itself is therefore not part of the term.
  clock.Set(bought + 30 * kDay - 1);
  Restart();
  Initialize();
  EXPECT_TRUE(store->Product("vip")->hasReceipt);
  Refused("vip");
  EXPECT_EQ(answers.said.back(), "failed vip DuplicateTransaction");

  clock.Set(bought + 30 * kDay);
  // Asked again because the earlier value is a copy. The store needs no restart to see that time
  // has passed.
  vip = store->Product("vip");
  EXPECT_FALSE(vip->hasReceipt);
  EXPECT_TRUE(vip->subscription->expired);
  Buy("vip");  // renewed by hand
  EXPECT_TRUE(store->Product("vip")->hasReceipt);
  EXPECT_TRUE(store->Expire("vip"));
  EXPECT_FALSE(store->Product("vip")->hasReceipt);
  // Expire reports whether it ended something, so a second call on the same product says no.
  EXPECT_FALSE(store->Expire("vip"));
}

TEST_F(LocalStoreTest, RefusalsAndSwitchedFailuresAreAnsweredAsFailures) {
  Refused("gems_small");  // before set-up there is no listener to answer
  EXPECT_TRUE(answers.said.empty());

  Initialize();
  Refused("unknown");
  EXPECT_EQ(answers.said.back(), "failed unknown ProductUnavailable");

  store->SetFailure(PurchaseFailure::PaymentDeclined);
  // The sheet still opens and is confirmed; the switched failure replaces the delivery afterwards
  // and leaves nothing owned.
  Buy("no_ads");
  EXPECT_EQ(answers.said.back(), "failed no_ads PaymentDeclined");
  EXPECT_FALSE(store->Product("no_ads")->hasReceipt);
  store->SetFailure(std::nullopt);

  Buy("no_ads");
  // Bought but not completed is reported as pending. Once completed, a product that stays owned is
  // reported as a duplicate instead.
  Refused("no_ads");
  EXPECT_EQ(answers.said.back(), "failed no_ads ExistingPurchasePending");
  store->CompletePurchase(answers.delivered.back().transactionId);
  Refused("no_ads");
  EXPECT_EQ(answers.said.back(), "failed no_ads DuplicateTransaction");
  Buy("gems_small");
  Refused("gems_small");  // the first is not completed yet
  EXPECT_EQ(answers.said.back(), "failed gems_small ExistingPurchasePending");

  store->SetDown(true);
  Refused("vip");
  EXPECT_EQ(answers.said.back(), "failed vip PurchasingUnavailable");
  Restart();
  // Set again because Restart made a new store, and before Initialize so that set-up itself fails.
  // The pending gems are not delivered either.
  store->SetDown(true);
  Initialize();
  EXPECT_EQ(answers.said, std::vector<std::string>{"initialize failed PurchasingUnavailable"});
  // Refusals are answers to the listener and not errors in the log.
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalStoreTest, AnUnreadableLedgerIsSetAsideNotOverwritten) {
  {
    std::ofstream(folder / "ledger.json") << "{not json";
  }
  // The store made in SetUp came before the broken file, so a new one is needed to read it.
  Restart();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / "ledger.json.unreadable"));
  Initialize();
  Buy("gems_small");
  EXPECT_EQ(answers.delivered.size(), 1u);
  // Buying after the failed read must leave the file that was set aside exactly as it was.
  EXPECT_EQ(testing::PlatformTest::Lines(folder / "ledger.json.unreadable"), std::vector<std::string>{"{not json"});
}

}  // namespace
}  // namespace stelvane::platform
