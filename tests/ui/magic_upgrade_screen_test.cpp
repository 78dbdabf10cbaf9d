/*
 * Checks the spell upgrade dialog in a booted game, and the text of a property and its gain
 * without one. The dialog tests keep one order: Boot puts the spell at a level, SetGold fills the
 * purse, OpenDialog shows the screen, and Tap buys; level, balance and labels are read back
 * afterwards. Expected sums come from PriceOf, which counts from the level the spell has at that
 * moment, so the place where a price is read matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/label.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "spell_screens_fixture.hpp"
#include "spells/magic_property.hpp"
#include "ui/magic/magic_property_item.hpp"
#include "ui/magic/magic_upgrade_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {
namespace {

// Adds nothing to its base; it gives the exchange screen's template a component to carry, so a
// test can see that screen open.
class StandInScreen final : public UIScreen {};

TEST(MagicPropertyGain, WritesWhatTheNextLevelAddsInTheValuesOwnKind) {
  struct Case {
    MagicProperty now, next;
    std::string gain;
  };
  // The rows cover three kinds of value. A double going from 120 to 135 gives +15, and a float may
  // fall and still be written, 0.5 to 0.45 giving -0.05, while an int32 falling from 12 to 10
  // gives nothing. The float step from 0.7995 to 0.799 is only 0.0005 and must leave the text
  // empty too.
  const Case cases[] = {
      {{1, 120.0, "Damage"}, {1, 135.0, "Damage"}, "<color=#63D606>+15</color>"},
      {{1, 1500.0, "Damage"}, {1, 1500.0, "Damage"}, ""},
      {{2, 0.5f, "AttackInterval"}, {2, 0.45f, "AttackInterval"}, "<color=#63D606>-0.05</color>"},
      {{2, 0.5f, "AttackInterval"}, {2, 0.75f, "AttackInterval"}, "<color=#63D606>+0.25</color>"},
      {{2, 0.7995f, "AttackInterval"}, {2, 0.799f, "AttackInterval"}, ""},
      {{3, std::int32_t{10}, "BulletCount"}, {3, std::int32_t{12}, "BulletCount"}, "<color=#63D606>+2</color>"},
      {{3, std::int32_t{12}, "BulletCount"}, {3, std::int32_t{10}, "BulletCount"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MagicPropertyItem::GainText(c.now, c.next), c.gain) << MagicPropertyItem::ValueText(c.now);
  }
  EXPECT_EQ(MagicPropertyItem::ValueText({1, 18400.0, "Damage"}), "18.4K");
  EXPECT_EQ(MagicPropertyItem::ValueText({3, std::int32_t{3}, "BulletCount"}), "3");
}

class MagicUpgradeScreenTest : public SpellScreensFixture {
 protected:
  static constexpr int kFireBall = 1;
  static constexpr std::string_view kId = MagicUpgradeScreen::ScreenName;

  // A failed open is reported with the first logged error, if there is one; the check does not
  // stop the test.
  MagicUpgradeScreen* OpenDialog(int magicId = kFireBall) {
    auto* screen = Open<MagicUpgradeScreen>(kId, UITier::TierB, MagicUpgradeScreenData{&Spell(magicId), {}});
    EXPECT_NE(screen, nullptr) << (errors.empty() ? "" : errors.front());
    return screen;
  }
  // Paths start at the screen's root object. The dialog must be open and the part must exist,
  // since both lookups are dereferenced.
  engine::GameObject& Part(const char* path) {
    engine::GameObject* part = Ui().GetScreen<MagicUpgradeScreen>(kId)->GetGameObject().Find(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  UIButton& Button(const char* name) { return *Part((std::string("dialog/") + name).c_str()).GetComponent<UIButton>(); }
  bool Shown(const char* name) { return Part((std::string("dialog/") + name).c_str()).ActiveSelf(); }
  // Takes the whole path, unlike Button and Shown, which put "dialog/" in front themselves.
  std::string Text(const char* path) { return Part(path).GetComponent<engine::Label>()->Text(); }
  /// Taps a button and lets the sums it starts come in.
  void Tap(const char* name) {
    Button(name).TriggerButtonClick();
    Frames(6);
  }
};

// Which multi-level buttons a single upgrade offers, by the levels left and the gold that remains once this
// level is paid for. A spell of 1000 rows tops out at level 999.
TEST_F(MagicUpgradeScreenTest, ASingleUpgradeOffersOnlyTheLevelsThatRemainAndThatTheGoldCovers) {
  enum class Purse { BothCovered, TenCovered, TenShort, Plenty };
  struct Case {
    int level;
    Purse gold;
    bool ten, fifty;
  };
  const Case cases[] = {
      {1, Purse::BothCovered, true, true}, {1, Purse::TenCovered, true, false}, {1, Purse::TenShort, false, false},
      {985, Purse::Plenty, true, false},   // 13 left after this one: ten, never fifty
      {989, Purse::Plenty, false, false},  // 9 left after this one
      {995, Purse::Plenty, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " gold " << static_cast<int>(c.gold));
    Boot({{kFireBall, c.level}});
    ASSERT_EQ(Spell(kFireBall).CurrentLevel, c.level);
    const double next = PriceOf(kFireBall, 1);
    // The sums from the level the spell will have once this upgrade is made.
    const double ten = c.level < 100 ? PriceOf(kFireBall, 11) - next : 0;
    const double fifty = c.level < 100 ? PriceOf(kFireBall, 51) - next : 0;
    switch (c.gold) {
      case Purse::BothCovered:
        SetGold(next + fifty);
        break;
      case Purse::TenCovered:
        // Exactly the price, so this row also proves that a balance equal to the sum is enough;
        // TenShort is one coin less.
        SetGold(next + ten);
        break;
      case Purse::TenShort:
        SetGold(next + ten - 1);
        break;
      case Purse::Plenty:
        // Gold is no limit here, so only the levels left decide.
        SetGold(1e35);
        break;
    }
    OpenDialog();
    // Neither button may show before a single upgrade has been made, however full the purse is.
    EXPECT_FALSE(Shown("upgradeTenButton"));
    EXPECT_FALSE(Shown("upgradeFiftyButton"));
    Tap("upgradeButton");
    EXPECT_EQ(Spell(kFireBall).CurrentLevel, c.level + 1);
    EXPECT_EQ(Shown("upgradeTenButton"), c.ten);
    EXPECT_EQ(Shown("upgradeFiftyButton"), c.fifty);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Each row boots its own game, so the old host goes first, and its errors must not count
    // against the next row.
    host.reset();
    errors.clear();
  }
}

TEST_F(MagicUpgradeScreenTest, TenLevelsAreGrantedOnlyForTheirPriceFromTheLevelTheSpellHasNow) {
  Boot({{kFireBall, 20}});
  SetGold(1e9);
  OpenDialog();
  Tap("upgradeButton");
  ASSERT_EQ(Spell(kFireBall).CurrentLevel, 21);
  ASSERT_TRUE(Shown("upgradeTenButton"));

  // The balance falls below the price while the button is up: the tap takes nothing and grants nothing.
  const double price = PriceOf(kFireBall, 10);
  SetGold(price - 1);
  Tap("upgradeTenButton");
  EXPECT_EQ(Spell(kFireBall).CurrentLevel, 21);
  EXPECT_DOUBLE_EQ(Gold(), price - 1);

  // The level moves on behind the dialog's back: the tap pays the price of the levels it now grants.
  SetGold(1e9);
  // Buys level 22 through the spell system instead of the dialog's button, which still stands from
  // level 21.
  ASSERT_TRUE(Magic().Upgrade(MagicGroupType::Primary, kFireBall));
  const double paidFor = Gold();
  const double current = PriceOf(kFireBall, 10);
  // If both sums were equal, the balance check below could not tell the old price from the new
  // one.
  ASSERT_GT(current, price);
  Tap("upgradeTenButton");
  EXPECT_EQ(Spell(kFireBall).CurrentLevel, 32);
  EXPECT_DOUBLE_EQ(Gold(), paidFor - current);
  // The new level must have reached the save as well as the spell in memory.
  EXPECT_EQ(Resolve<SaveSystem>().LoadInt("magic_lv_1", 0), 32);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MagicUpgradeScreenTest, FiftyLevelsArePaidInFullAndTheButtonsFollowTheNewLevel) {
  Boot({{kFireBall, 100}});
  SetGold(1e15);
  OpenDialog();
  Tap("upgradeButton");
  ASSERT_TRUE(Shown("upgradeFiftyButton"));
  const double before = Gold();
  // Taken after the single upgrade, so it covers 101 to 151; the balance above is read at the same
  // point.
  const double price = PriceOf(kFireBall, 50);
  Tap("upgradeFiftyButton");
  EXPECT_EQ(Spell(kFireBall).CurrentLevel, 151);
  EXPECT_DOUBLE_EQ(Gold(), before - price);
  EXPECT_EQ(Text("dialog/magicLevel"), "Lv. 151");
  // The refresh after the purchase prices the next fifty from the new level.
  EXPECT_TRUE(Shown("upgradeFiftyButton"));
  EXPECT_EQ(Text("dialog/upgradeFiftyButton/magicFiftyCost"), BigNumberUtils::FormatNumber(PriceOf(kFireBall, 50)));
}

TEST_F(MagicUpgradeScreenTest, TheHighestLevelShowsMaxAndSellsNothing) {
  Boot({{kFireBall, 999}});
  // With this much gold, a disabled button can only come from the level.
  SetGold(1e30);
  OpenDialog();
  EXPECT_EQ(Text("dialog/upgradeButton/magicCost"), "MAX");
  EXPECT_EQ(Text("dialog/magicLevel"), "Lv. MAX");
  EXPECT_FALSE(Button("upgradeButton").interactable());
  // A gain is written inside a color tag, so a text without that word carries no gain.
  EXPECT_EQ(Text("dialog/rows/row1/propertyInfo").find("color"), std::string::npos) << "no gain at the top";
  EXPECT_FALSE(Shown("upgradeTenButton"));
  EXPECT_FALSE(Shown("upgradeFiftyButton"));
}

TEST_F(MagicUpgradeScreenTest, TooLittleGoldOpensTheExchangeAndChangesNothingElse) {
  AddTemplate("UI/Currency/GemConvertToGoldScreen.prefab",
              "rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\ncomponents: {StandInScreen: {}}\n");
  // The template names its component by string, so the class has to be registered under exactly
  // that name.
  Boot({{kFireBall, 30}},
       [](engine::ComponentRegistry& registry) { registry.Register<StandInScreen>("StandInScreen"); });
  SetGold(10);
  OpenDialog();
  EXPECT_EQ(Part("dialog/upgradeButton/magicCost").GetComponent<engine::Label>()->GetColor(),
            *engine::Color::FromHex("#FF5A6E"));
  Tap("upgradeButton");
  // The exchange need not be open as soon as the tap returns, so frames are run until it is.
  EXPECT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(MagicUpgradeScreen::GemConvertScreen); }));
  EXPECT_EQ(Spell(kFireBall).CurrentLevel, 30);
  EXPECT_DOUBLE_EQ(Gold(), 10);
  EXPECT_FALSE(Shown("upgradeTenButton"));
  // Gold that arrives while the dialog is open takes the warning colour off the price.
  SetGold(1e9);
  EXPECT_EQ(Part("dialog/upgradeButton/magicCost").GetComponent<engine::Label>()->GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace stelvane
