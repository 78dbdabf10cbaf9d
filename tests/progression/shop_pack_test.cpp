/*
 * Covers what the shop and the packs add on top of purchases: icons, grouping, the wait for the
 * product table, one-time limits, callbacks and the opening stage. A test buys an entry with a
 * callback, answers the store's sheet and runs frames until the grant is counted. Refusals come
 * back through the same callback but inside the Buy call, without a sheet. Shop and pack entries
 * point at the purchase system's own product records, which is why their tables wait for the
 * product table.
 */
#include "store_run.hpp"

namespace stelvane {
namespace {

// One call of a purchase callback, kept for later checks. StoreRun's Answer is something else: it
// settles the open sheet.
struct Answer {
  bool success;
  std::string orderId;
  std::string message;
};

class ShopPackTest : public StoreTest {
 protected:
  // The vector is captured by reference and must outlive the pending purchase. The optional step
  // runs within the callback, so it sees the state at that very moment.
  PurchaseCallback Record(std::vector<Answer>& answers, std::function<void()> inside = nullptr) {
    return [&answers, inside](bool success, const std::string& orderId, const std::string& message) {
      answers.push_back({success, orderId, message});
      if (inside) inside();
    };
  }
  std::unique_ptr<StoreRun> run_;
};

TEST(ShopIconTest, GemPilesGrowWithTheAmount) {
  // The cases sit on both sides of most thresholds: 19 still shows the first pile and 20 the
  // second. Zero or fewer gems fall back to the common icon, and kinds without an icon give an
  // empty path.
  const struct {
    ItemType type;
    int count;
    const char* path;
  } cases[] = {{ItemType::Gem, 1, "Shop/Gems/Gem_1"},
               {ItemType::Gem, 19, "Shop/Gems/Gem_1"},
               {ItemType::Gem, 20, "Shop/Gems/Gem_2"},
               {ItemType::Gem, 119, "Shop/Gems/Gem_2"},
               {ItemType::Gem, 120, "Shop/Gems/Gem_3"},
               {ItemType::Gem, 300, "Shop/Gems/Gem_4"},
               {ItemType::Gem, 599, "Shop/Gems/Gem_4"},
               {ItemType::Gem, 600, "Shop/Gems/Gem_5"},
               {ItemType::Gem, 1600, "Shop/Gems/Gem_6"},
               {ItemType::Gem, 3499, "Shop/Gems/Gem_6"},
               {ItemType::Gem, 3500, "Shop/Gems/Gem_7"},
               {ItemType::Gem, 0, "Common/Gem"},
               {ItemType::Gem, -5, "Common/Gem"},
               {ItemType::Gold, 5, "Common/Gold"},
               {ItemType::Magic, 3, ""},
               {ItemType::None, 3, ""}};
  for (const auto& c : cases) EXPECT_EQ(ShopSystem::GetItemAssetPath(c.type, c.count), c.path) << c.count;
}

TEST_F(ShopPackTest, GroupsComeInNumberOrderAndKeepTheTableOrderWithin) {
  // The rows name groups 3, 1, 2 and 1 in turn, which must come out as 1 with {2, 4}, 2 with {3}
  // and 3 with {1}. The last column, 9 before 1 within group 1, does not reorder them.
  AddAsset("ShopItemConfig", ShopTable({{1, {2}, {10}, true, 2, 3, 0},
                                        {2, {2}, {10}, true, 2, 1, 9},
                                        {3, {2}, {10}, true, 0, 2, 0},
                                        {4, {2}, {10}, true, 42, 1, 1}}));
  auto run = StartStore();
  const auto groups = run->Shop().GetShopItemList();
  ASSERT_EQ(groups.size(), 3u);
  std::vector<std::pair<int, std::vector<int>>> seen;
  for (const ShopItemGroupInfo& group : groups) {
    std::vector<int> ids;
    for (const auto& item : *group.ShopItemInfos) ids.push_back(item->Id);
    seen.emplace_back(group.Group, ids);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::vector<int>>>{{1, {2, 4}}, {2, {3}}, {3, {1}}}));
  // An entry whose product is unknown stays in the list with a null product instead of being
  // dropped.
  EXPECT_EQ(run->Shop().Get(4)->ProductInfo, nullptr) << "a product the product table lacks";
  EXPECT_EQ(run->Shop().Get(1)->ProductInfo, run->Purchases().GetProductInfo(2)) << "the record is shared";
}

TEST_F(ShopPackTest, TheShopAndPackTablesWaitForTheProductTable) {
  StoreRun run(folder.Path(), clock, Setting());
  // Started in the wrong order on purpose. Thirty frames pass without the shop's table counting as
  // read, and loading the product table then releases both.
  run.Shop().Initialize();
  run.Packs().Initialize();
  run.Frames(30);
  run.catalogue->Update();
  EXPECT_FALSE(run.Shop().IsConfigRead());
  bool read = false;
  run.Purchases().LoadConfig([&] { read = true; });
  ASSERT_TRUE(run.RunUntil([&] { return read && run.Shop().IsConfigRead() && run.Packs().IsConfigRead(); }));
  // Comparing pointers proves that the entries were linked to the loaded records.
  EXPECT_EQ(run.Shop().Get(3)->ProductInfo, run.Purchases().GetProductInfo(2));
  EXPECT_EQ(run.Packs().Get(1)->ProductInfo, run.Purchases().GetProductInfo(1));
}

TEST_F(ShopPackTest, RepeatableEntriesCountEveryPurchaseAndOneTimeEntriesRefuseTheSecond) {
  auto run = StartStore();
  std::vector<Answer> answers;
  std::vector<int> countsSeen;
  for (int i = 0; i < 3; ++i) {
    // The count is read from inside the callback, so the three purchases see 0, 1 and 2 while the
    // final count is 3.
    run->Shop().Buy(*run->Shop().Get(3), Record(answers, [&] { countsSeen.push_back(run->Shop().BoughtCount(3)); }));
    ASSERT_TRUE(run->Answer());
    run->Frames(3);
  }
  EXPECT_EQ(countsSeen, (std::vector{0, 1, 2})) << "the callback runs before the count is written";
  EXPECT_EQ(run->Shop().BoughtCount(3), 3);
  // Three purchases of 80 gems.
  EXPECT_EQ(Gems(*run), 240);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_TRUE(answers[2].success);
  EXPECT_EQ(answers[2].orderId, run->store->Ledger().Orders()[2].orderId);

  answers.clear();
  run->Shop().Buy(*run->Shop().Get(4), Record(answers));
  ASSERT_TRUE(run->Answer());
  run->Frames(3);
  // Entry 4 is a one-time entry already bought. The refusal is recorded before Buy returns, so no
  // frame is run, and the gold stays at a single 5000.
  run->Shop().Buy(*run->Shop().Get(4), Record(answers));
  EXPECT_FALSE(run->sheets.Active()) << "the store is not asked";
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1].success);
  EXPECT_EQ(answers[1].message, "this item can not purchase multiply!");
  EXPECT_EQ(Gold(*run), 5000);

  run->Shop().Buy(*run->Shop().Get(5), Record(answers));
  EXPECT_EQ(answers.back().message, "purchase failed!") << "a free entry is not sold through the store";
}

TEST_F(ShopPackTest, APendingEntryIgnoresOtherProductsAndTakesAnyFailure) {
  auto run = StartStore();
  std::vector<Answer> answers;
  run->Shop().Buy(*run->Shop().Get(3), Record(answers));
  ASSERT_TRUE(run->sheets.Active());
  // Entry 3 sells product 2, so this hand-made success for product 7 must not settle it.
  run->bus->Fire(IAPBuyProductCompletedSignal{IAPOperationStatus::Success, "Purchase Successful",
                                              run->Purchases().GetProductInfo(7), "other"});
  EXPECT_TRUE(answers.empty()) << "another product's success leaves the entry pending";
  // The failure signal names no product, so the pending entry takes it as its own and nothing is
  // counted or paid.
  ASSERT_TRUE(run->Answer(platform::PurchaseSheet::kCancel));
  run->Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].message, "Buy Product[gems.small] failed! Reason: UserCancelled");
  EXPECT_EQ(run->Shop().BoughtCount(3), 0);
  EXPECT_EQ(Gems(*run), 0);
}

TEST_F(ShopPackTest, APackIsGrantedCountedAndAnnouncedAfterItsCallback) {
  // Held by the fixture, so the run outlives the locals that the subscription below captures and
  // the owner that holds it.
  run_ = StartStore();
  StoreRun& run = *run_;
  std::vector<std::string> order;
  engine::SlotTable slots;
  engine::Lifetime owner{slots};
  // Both handlers note whether the pack already counts as bought. The expected order is the
  // callback first, without the mark, and then the signal with it.
  run.bus->Subscribe<PackBoughtSignal>(owner.GetHandle(), [&](const PackBoughtSignal& s) {
    order.push_back("signal " + std::to_string(s.PackId) + (run.Packs().HasBought(1) ? " bought" : ""));
  });
  run.Packs().Buy(*run.Packs().Get(1), [&](bool success, const std::string&, const std::string&) {
    order.push_back(std::string(success ? "success" : "failure") + (run.Packs().HasBought(1) ? " bought" : ""));
  });
  ASSERT_TRUE(run.Answer());
  run.Frames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"success", "signal 1 bought"}));
  EXPECT_EQ(Gems(run), 300);
  EXPECT_EQ(Gold(run), 700);
  std::vector<Answer> answers;
  run.Packs().Buy(*run.Packs().Get(1), Record(answers));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].message, "this item can not purchase multiply!");
  EXPECT_EQ(run.Packs().Get(2), nullptr);
}

TEST_F(ShopPackTest, PacksOpenAfterStageSixAndTheirNoticeIsKept) {
  // Both rows have id 1; the later one with 999 is ignored.
  AddAsset("PackItemConfig", PackTableOf({{1, {2}, {300}, false, 1}, {1, {2}, {999}, true, 1}}));
  {
    auto run = StartStore();
    EXPECT_EQ(run->Packs().Get(1)->ItemCount, std::vector<std::int32_t>{300}) << "the first row of an id stands";
    const struct {
      int stage;
      bool open;
    } cases[] = {{0, false}, {6, false}, {7, true}, {30, true}};
    // Stage 6 is still closed and 7 is open.
    for (const auto& c : cases) {
      run->Save().SaveInt("stage_current_1", c.stage);
      EXPECT_EQ(run->Packs().HasOpened(1), c.open) << c.stage;
      // Id 99 is in no row, yet it opens as well: the answer depends on the stage and not on the
      // pack.
      EXPECT_EQ(run->Packs().HasOpened(99), c.open) << c.stage;
    }
    EXPECT_FALSE(run->Packs().HasNotice(1));
    run->Packs().MarkNotice(1);
    // Commits the notice, so that the next run can read it from disk.
    run->Frame();
  }
  auto run = StartStore();
  EXPECT_TRUE(run->Packs().HasNotice(1));
  EXPECT_FALSE(run->Packs().HasNotice(2));
}

}  // namespace
}  // namespace stelvane
