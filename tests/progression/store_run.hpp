#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy_run.hpp"
#include "platform/local/local_store.hpp"
#include "platform/local/purchase_sheet.hpp"
#include "platform/local/sheet_stack.hpp"
#include "progression/pack_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/purchase_system.hpp"
#include "progression/shop_system.hpp"
#include "progression/subscription_system.hpp"

namespace stelvane {

inline constexpr const char* kSheetFont = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

/// One run of the game's store side over a player's folder: the economy and the four purchase systems bound
/// in the game's order, and the local store with its sheet and its ledger among the player's files, so that a
/// purchase the game never completed is delivered again by the next run.
class StoreRun : public PlayerRun {
 public:
  StoreRun(const std::filesystem::path& folder, engine::WallClock& wallClock, GlobalSetting setting)
      : PlayerRun(folder, wallClock, setting), sheets(log, kSheetFont) {
    platform::LocalStoreOptions storeOptions;
    storeOptions.answerSeconds = 0.1;
    storeOptions.screen = {270, 480};
    storeOptions.listings = {{"gems.small", "Gem pouch", "", 1.49, "EUR", true}};
    store =
        std::make_unique<platform::LocalStore>(log, sheets, wallClock, folder / "data" / "ledger.json", storeOptions);

    container.BindInstance<platform::StoreService>(store.get());
    container.Bind<ResSystem>();
    container.Bind<SaveSystem>();
    container.Bind<CurrencySystem>();
    container.Bind<RewardSystem>();
    container.Bind<PurchaseSystem>();
    container.Bind<ShopSystem>();
    container.Bind<FlagSystem>();
    container.Bind<PackSystem>();
    container.Bind<SubscriptionSystem>().WithHooks();
    container.Bind<PrivilegeSystem>();
    container.Bind<RedPointSystem>().WithHooks();
    container.Bind<TimeUtils>();
    container.Start();
  }
  // The systems end while the store they speak to is still there.
  ~StoreRun() override { Close(); }

  PurchaseSystem& Purchases() { return Get<PurchaseSystem>(); }
  ShopSystem& Shop() { return Get<ShopSystem>(); }
  PackSystem& Packs() { return Get<PackSystem>(); }
  SubscriptionSystem& Subscriptions() { return Get<SubscriptionSystem>(); }

  /// One frame as the game runs it: the store's answers, the loads', the ticks, the routines, then (unless
  /// the process is about to die) the commit.
  void Frame() override { Frame(true); }
  void Frame(bool commit) {
    const double seconds = 1.0 / 60;
    frameClock.BeginFrame(seconds);
    sheets.DeliverAnswers();
    store->Update(seconds);
    catalogue->Update();
    container.Tick();
    scene->StepRoutines();
    scene->FlushDestroyed();
    if (commit) preferences->Commit();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  /// The start-up of the purchase side: the product table, the store's set-up and its prices, then the
  /// shop's and the packs' tables.
  void StartUp() {
    bool done = false;
    auto wrapper = [](Routine inner, bool* flag) -> Routine {
      co_await std::move(inner);
      *flag = true;
    };
    container.Resolve<RoutineHost>()->Run(wrapper(Purchases().Initialize(), &done));
    Shop().Initialize();
    Packs().Initialize();
    ASSERT_TRUE(RunUntil([&] { return done && Shop().IsConfigRead() && Packs().IsConfigRead(); }));
    ASSERT_TRUE(RunUntil([&] { return Purchases().IsInitialized(); }));
    Frames(70);  // the prices are copied a second after the store's answer
  }

  /// Taps a button of the store's sheet the way a finger does; false when no sheet is up.
  bool Answer(const char* button = platform::PurchaseSheet::kConfirm) {
    for (const platform::TappableRect& rect : sheets.TappableRects()) {
      if (rect.name != button) continue;
      const glm::vec2 centre{rect.rect.x + rect.rect.width / 2, rect.rect.y + rect.rect.height / 2};
      const std::vector<engine::PointerEvent> down{{engine::PointerPhase::Enter, centre},
                                                   {engine::PointerPhase::Down, centre}};
      sheets.Frame(1.0 / 60, down);
      const std::vector<engine::PointerEvent> up{{engine::PointerPhase::Up, centre},
                                                 {engine::PointerPhase::Exit, centre}};
      sheets.Frame(1.0 / 60, up);
      return !sheets.Active();
    }
    return false;
  }

  platform::SheetStack sheets;
  std::unique_ptr<platform::LocalStore> store;
};

inline double Gems(StoreRun& run) { return run.Get<CurrencySystem>().Get(CurrencyType::Gem); }
inline double Gold(StoreRun& run) { return run.Get<CurrencySystem>().Get(CurrencyType::Gold); }

/// Product rows as the table's source has them, written in the packed form.
struct ProductRow {
  int id;
  std::string storeId;
  std::string name;
  int type;
  float price;
};

inline std::string ProductTable(const std::vector<ProductRow>& rows) {
  std::vector<ConfigRecordWriter> records;
  for (const ProductRow& row : rows) {
    ConfigRecordWriter record;
    record.Int(row.id).String(row.storeId).String("").String(row.name).Int(row.type).Int(1).Float(row.price);
    record.String("").Int(0).String("").Int(0);
    records.push_back(record);
  }
  return PackTable(records);
}

/// A shop row: id, kinds, counts, repeatable, product, group, order.
struct ShopRow {
  int id;
  std::vector<std::int32_t> kinds;
  std::vector<std::int32_t> counts;
  bool repeatable;
  int product;
  int group;
  int order;
};

inline std::string ShopTable(const std::vector<ShopRow>& rows) {
  std::vector<ConfigRecordWriter> records;
  for (const ShopRow& row : rows) {
    ConfigRecordWriter record;
    record.Int(row.id).String("Shop/Item").Int(2).IntArray(row.kinds).IntArray(row.counts).Int(0);
    record.Bool(row.repeatable).Int(row.product).Int(row.group).Int(row.order);
    records.push_back(record);
  }
  return PackTable(records);
}

struct PackRow {
  int id;
  std::vector<std::int32_t> kinds;
  std::vector<std::int32_t> counts;
  bool repeatable;
  int product;
};

inline std::string PackTableOf(const std::vector<PackRow>& rows) {
  std::vector<ConfigRecordWriter> records;
  for (const PackRow& row : rows) {
    ConfigRecordWriter record;
    record.Int(row.id).IntArray(row.kinds).IntArray(row.counts).Bool(row.repeatable).Int(row.product);
    records.push_back(record);
  }
  return PackTable(records);
}

/// The store's catalogue of these tests: gems that are used up, a bundle bought once, the spell pack's
/// product, the two subscriptions, and a product that nothing in the game sells.
class StoreTest : public EconomyTest {
 protected:
  StoreTest() {
    AddAsset("PurchaseProductConfig", ProductTable({{1, "pack.spell", "SpellPack", 1, 1.99f},
                                                    {2, "gems.small", "GemPouch", 0, 4.99f},
                                                    {7, "bundle.starter", "StarterBundle", 1, 2.99f},
                                                    {9, "vip.resource", "ResourceVIP", 2, 4.99f},
                                                    {10, "vip.battle", "BattleVIP", 2, 6.99f},
                                                    {11, "orphan", "Orphan", 0, 0.99f}}));
    AddAsset("ShopItemConfig", ShopTable({{3, {2}, {80}, true, 2, 2, 1},
                                          {4, {1, 2}, {5000, 20}, false, 7, 3, 1},
                                          {5, {2}, {10}, true, 0, 1, 0}}));
    AddAsset("PackItemConfig", PackTableOf({{1, {2, 1}, {300, 700}, false, 1}}));
  }
  static GlobalSetting Setting() {
    GlobalSetting setting = FirstSetting();
    setting.SubscriptionResourceVIPDailyGemReward = 30;
    setting.SubscriptionBattleVIPDailyGemReward = 50;
    return setting;
  }
  std::unique_ptr<StoreRun> StartStore(GlobalSetting setting = Setting()) {
    auto run = std::make_unique<StoreRun>(folder.Path(), clock, setting);
    run->StartUp();
    return run;
  }
  /// A run in a process of its own, killed outright once `body` is done: nothing is committed beyond the
  /// frames `body` committed itself.
  void RunStoreAndKill(const std::function<void(StoreRun&)>& body) {
    RunAndKillWith<StoreRun>([this] { return StartStore(); }, body);
  }
};

}  // namespace stelvane
