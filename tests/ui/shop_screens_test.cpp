#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_system.hpp"
#include "ui/pack/magic_pack_screen.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/shop/bundle_shop_item.hpp"
#include "ui/shop/default_shop_item.hpp"
#include "ui/shop/free_shop_item.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/shop/shop_screen.hpp"
#include "ui/subscription/subscription_panel.hpp"
#include "ui/subscription/subscription_screen.hpp"
#include "ui/subscription/vip_offer_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_host_fixture.hpp"

namespace stelvane {
namespace {

class ShopScreensTest : public UiHostFixture {
 protected:
  void SetUp() override {
    beforeStart = [this](GameHost& game) {
      game.GetPreferences().SetInt("stage_current_1", 4);
      game.GetPreferences().SetInt("tutorial_done_1", 1);
      if (extraSaves) extraSaves(game.GetPreferences());
    };
  }
  void Launch() {
    Start();
    ASSERT_TRUE(UntilHome());
    errors.clear();
  }
  bool IsOpen(std::string_view id) const { return !Ui().IsScreenClosed(id); }
  template <typename T>
  T* Open(std::string_view id, ScreenData data = {}) {
    Ui().ShowScreen(id, UITier::TierB, std::move(data));
    if (!RunUntil([&] { return IsOpen(id); }, 30)) return nullptr;
    Frames(2);
    return Ui().GetScreen<T>(id);
  }
  static std::string TextOf(engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : "(no label at " + std::string(path) + ")";
  }
  bool MaskShown() const {
    engine::GameObject* mask = GetScene().Find("UIRoot") ? GetScene().Find("UIRoot")->FindDeep("LoadingMask") : nullptr;
    return mask && mask->ActiveSelf();
  }
  void CloseOverlay() {
    ASSERT_TRUE(RunUntil([&] { return IsOpen(RewardGetterScreen::ScreenName); }, 30));
    Seconds(1);
    Ui().GetScreen<RewardGetterScreen>(RewardGetterScreen::ScreenName)->Close();
    Frames(3);
  }

  std::function<void(engine::Preferences&)> extraSaves;
};

// A card per group in ascending order, each of the kind its first row's style picks, the legal links last; a
// gem pile's count is a plain number, a bundle item's is in the big-number form. Showing the kept shop again
// builds nothing more.
TEST_F(ShopScreensTest, TheShopBuildsACardPerGroupOnceAndEndsWithTheLegalLinks) {
  Launch();
  auto* shop = Open<ShopScreen>(ShopScreen::ScreenName);
  ASSERT_TRUE(shop);
  engine::GameObject& content = *shop->GetGameObject().Find("rtfContainer/view/content");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < content.ChildCount(); ++i) names.push_back(content.Child(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"group1", "group2", "group3", "group4", "endCard"}));
  EXPECT_TRUE(content.Find("group1")->GetComponent<FreeShopItem>());
  auto* piles = content.Find("group2")->GetComponent<DefaultShopItem>();
  ASSERT_TRUE(piles);
  ASSERT_EQ(piles->Cells().size(), 5u);
  EXPECT_EQ(TextOf(content, "group2/cells/cell1/countRow/txtCount"), "80");
  EXPECT_EQ(TextOf(content, "group2/cells/cell3/countRow/txtCount"), "1000");
  EXPECT_TRUE(content.Find("group3")->GetComponent<BundleShopItem>());
  EXPECT_EQ(TextOf(content, "group3/slots/slot2/count"), "50K");
  EXPECT_FALSE(content.Find("group3/slots/slot3/count")->ActiveSelf()) << "a spell shows no amount";
  EXPECT_TRUE(content.Find("group3/canPurchaseMultiplyMark")->ActiveSelf());
  EXPECT_FALSE(content.Find("group4/canPurchaseMultiplyMark")->ActiveSelf());
  EXPECT_FALSE(content.Find("group4/slots/slot3")->ActiveSelf()) << "a bundle of two";

  shop->Close();
  Seconds(1);  // the store has named its prices by now
  ASSERT_EQ(Open<ShopScreen>(ShopScreen::ScreenName), shop) << "the manager keeps the instance";
  EXPECT_EQ(TextOf(content, "group2/cells/cell3/buyButton/txtPrice"), "$9.99") << "the store's price text";
  EXPECT_EQ(content.ChildCount(), names.size());
  EXPECT_EQ(piles->Cells().size(), 5u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A shop opened before the catalogue is read builds its cards at the first show that has it.
TEST_F(ShopScreensTest, AShopOpenedBeforeItsCatalogueBuildsItsCardsOnceItIsRead) {
  startGame = false;
  Start();
  Frames(2);
  auto* shop = Open<ShopScreen>(ShopScreen::ScreenName);
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->Cards().empty());
  shop->Close();
  Frames(2);
  std::ifstream file(std::string(STELVANE_CONTENT_DIR) + "/local/ShopItemConfig", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_TRUE(Resolve<ShopSystem>().ReadConfig(std::as_bytes(std::span(bytes.data(), bytes.size()))));
  Open<ShopScreen>(ShopScreen::ScreenName);
  EXPECT_EQ(shop->Cards().size(), 4u);
}

// The caller's action runs at the hide that follows it, once, whatever the shop is shown or hidden after.
TEST_F(ShopScreensTest, TheCallersOnClosedRunsOnceAtTheNextHide) {
  Launch();
  int first = 0;
  int second = 0;
  auto* shop = Open<ShopScreen>(ShopScreen::ScreenName, ShopScreenData{[&] { ++first; }});
  ASSERT_TRUE(shop);
  Open<ShopScreen>(ShopScreen::ScreenName);  // the gem counter inside opens it again, without data
  EXPECT_EQ(first, 0);
  shop->Close();
  Frames(2);
  EXPECT_EQ(first, 1);
  Open<ShopScreen>(ShopScreen::ScreenName);
  shop->Close();
  Frames(2);
  EXPECT_EQ(first, 1) << "a later show without data runs nothing";
  Open<ShopScreen>(ShopScreen::ScreenName, ShopScreenData{[&] { ++second; }});
  shop->Close();
  Frames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// A row without a product reports the click and goes no further: no mask that nothing would take away. A
// one-time bundle leaves the shop once its overlay closes; a repeatable one stays.
TEST_F(ShopScreensTest, ARowWithoutAProductStopsAtTheClickAndAOneTimeBundleLeavesAfterItsOverlay) {
  Launch();
  auto* shop = Open<ShopScreen>(ShopScreen::ScreenName);
  ASSERT_TRUE(shop);
  engine::GameObject& content = *shop->GetGameObject().Find("rtfContainer/view/content");
  auto free = std::make_shared<ShopItemInfo>();
  free->Id = 99;
  free->ItemType = {ItemType::Gem};
  free->ItemCount = {5};
  content.Find("group2/cells/cell1")->GetComponent<PurchaseShopItem>()->Buy(free);
  Frames(2);
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(Ui().IsScreenClosed(PurchaseShopItem::FailedScreenName));

  for (const char* card : {"group3", "group4"}) {
    auto* purchase = content.Find(card)->GetComponent<PurchaseShopItem>();
    purchase->GrantReward(*Resolve<ShopSystem>().Get(std::string_view(card) == "group3" ? 7 : 8));
    CloseOverlay();
  }
  EXPECT_FALSE(content.Find("group3")->ActiveSelf()) << "the starter bundle is sold once";
  EXPECT_TRUE(content.Find("group4")->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A bundle row shorter than its card (which the bake refuses) leaves the slots it cannot fill empty rather than
// reading past the row.
TEST_F(ShopScreensTest, ABundleCardLeavesTheSlotsOfMissingItemsEmpty) {
  Launch();
  auto* shop = Open<ShopScreen>(ShopScreen::ScreenName);
  ASSERT_TRUE(shop);
  engine::GameObject& card = *shop->GetGameObject().Find("rtfContainer/view/content/group3");
  auto row = std::make_shared<ShopItemInfo>();
  row->Id = 7;
  row->ItemName = "UI/Shop/BundleName3";
  row->ItemType = {ItemType::Gold, ItemType::Gem};
  row->ItemCount = {1500};
  card.GetComponent<BundleShopItem>()->Initialize({row}, 0);
  card.GetComponent<BundleShopItem>()->Initialize({}, 0);
  card.GetComponent<BundleShopItem>()->Initialize({row}, 0);
  Frames(3);
  EXPECT_TRUE(card.Find("slots/slot1")->ActiveSelf());
  EXPECT_EQ(TextOf(card, "slots/slot1/count"), "1.5K");
  EXPECT_FALSE(card.Find("slots/slot2")->ActiveSelf()) << "a kind without a count";
  EXPECT_FALSE(card.Find("slots/slot3")->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Nothing subscribed: both panels offer the monthly price and show the claim disabled. A running subscription
// shows its mark and an enabled claim, which pays once a day.
TEST_F(ShopScreensTest, ThePanelsFollowTheSubscriptionsAndTheDailyClaimPaysOnce) {
  extraSaves = [](engine::Preferences& saves) { saves.SetInt("sub_1", 1); };
  Launch();
  Seconds(1);
  auto* screen = Open<SubscriptionScreen>(SubscriptionScreen::ScreenName, SubscriptionScreenData{});
  ASSERT_TRUE(screen);
  engine::GameObject& battle = screen->Panel(SubscriptionType::BattleVIP)->GetGameObject();
  EXPECT_TRUE(battle.Find("subButton")->ActiveSelf());
  EXPECT_EQ(TextOf(battle, "subButton/caption"), "$6.99/month");
  EXPECT_FALSE(battle.Find("claimButton")->GetComponent<UIButton>()->interactable());
  EXPECT_TRUE(battle.Find("daily/gem")->GetComponent<engine::Image>()->Greyed());
  EXPECT_EQ(battle.Find("claimButton")->GetComponent<engine::Image>()->SpriteAddress(), "UI/Kit/button_disabled.png");
  EXPECT_FLOAT_EQ(battle.Find("claimButton/claimState")->GetComponent<engine::Label>()->GetColor().a, 0.5f);
  EXPECT_FALSE(battle.Find("active")->ActiveSelf());

  SubscriptionPanel& resourcePanel = *screen->Panel(SubscriptionType::ResourceVIP);
  engine::GameObject& resource = resourcePanel.GetGameObject();
  EXPECT_FALSE(resource.Find("subButton")->ActiveSelf());
  EXPECT_TRUE(resource.Find("active")->ActiveSelf());
  EXPECT_TRUE(resource.Find("claimButton")->GetComponent<UIButton>()->interactable());
  EXPECT_FALSE(resource.Find("daily/gem")->GetComponent<engine::Image>()->Greyed());
  const double gems = Resolve<CurrencySystem>().Get(CurrencyType::Gem);
  resourcePanel.Claim();
  CloseOverlay();
  resourcePanel.Claim();
  Frames(2);
  EXPECT_TRUE(Ui().IsScreenClosed(RewardGetterScreen::ScreenName)) << "today's gems are taken";
  EXPECT_DOUBLE_EQ(Resolve<CurrencySystem>().Get(CurrencyType::Gem), gems + resourcePanel.Info().DailyGemReward);
  EXPECT_TRUE(resource.Find("claimButton/claimedState")->ActiveSelf());
  EXPECT_FALSE(resource.Find("claimButton/claimState")->ActiveSelf());

  screen->Close();
  Frames(2);
  Open<SubscriptionScreen>(SubscriptionScreen::ScreenName, SubscriptionScreenData{});
  EXPECT_TRUE(resource.Find("claimButton/claimedState")->ActiveSelf()) << "claimed on the same day";
  EXPECT_FALSE(resource.Find("claimButton")->GetComponent<UIButton>()->interactable());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The pack offer shows its price, gems and spell; its caller's action runs once when it closes.
TEST_F(ShopScreensTest, ThePackOfferShowsItsContentsAndTellsItsCallerOnce) {
  Launch();
  Seconds(1);
  int closed = 0;
  auto* pack = Open<MagicPackScreen>(MagicPackScreen::ScreenName, MagicPackScreenData{[&] { ++closed; }});
  ASSERT_TRUE(pack);
  engine::GameObject& root = pack->GetGameObject();
  EXPECT_EQ(TextOf(root, "dialog/buyButton/caption"), "$1.99");
  EXPECT_EQ(TextOf(root, "dialog/offer/gems/count"), "300");
  EXPECT_EQ(TextOf(root, "dialog/offer/spell/name"), "Air Burst");
  pack->Close();
  Frames(2);
  Open<MagicPackScreen>(MagicPackScreen::ScreenName, MagicPackScreenData{});
  pack->Close();
  Frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A single offer shows its monthly price while its subscription is not running, and only its close button once
// it runs.
TEST_F(ShopScreensTest, ASingleOfferHidesItsSubscribeButtonWhileItsSubscriptionRuns) {
  extraSaves = [](engine::Preferences& saves) { saves.SetInt("sub_2", 1); };
  Launch();
  Seconds(1);
  auto* resource = Open<ResourceVIPScreen>(ResourceVIPScreen::ScreenName);
  auto* battle = Open<BattleVIPScreen>(BattleVIPScreen::ScreenName);
  ASSERT_TRUE(resource && battle);
  EXPECT_TRUE(resource->GetGameObject().Find("dialog/subButton")->ActiveSelf());
  EXPECT_EQ(TextOf(resource->GetGameObject(), "dialog/subButton/caption"), "$4.99/month");
  EXPECT_FALSE(battle->GetGameObject().Find("dialog/subButton")->ActiveSelf());
  EXPECT_TRUE(battle->GetGameObject().Find("dialog/closeButton")->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
