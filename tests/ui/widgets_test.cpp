/*
 * Runs real widget templates inside a game host, feeds them touches and frames, and checks what
 * buttons and currency counters do. A test sets what start-up depends on (`startGame`, extra
 * templates, `beforeStart`) and only then calls `Start`. It gets its widgets from `Make`, drives
 * them with `Tap` or with raw presses, moves and releases, and lets time pass with `Frames` and
 * `Seconds`. Two of the tests finish by checking that the host collected no errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/localization_language.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/resources/template_factory.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/countdown_timer.hpp"
#include "ui/currency_board.hpp"
#include "ui/currency_float_effect.hpp"
#include "ui/locale_text.hpp"
#include "ui/locale_text_font.hpp"
#include "ui/red_point.hpp"
#include "ui/ui_button.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {
namespace {

class WidgetsTest : public UiHostFixture {
 protected:
  /// An instance of a template on a tier canvas, through the container as screens make theirs.
  engine::GameObject* Make(const std::string& address, UITier tier = UITier::TierA) {
    // The callback fills this local, perhaps some frames later, so frames run until it is set.
    engine::GameObject* made = nullptr;
    Resolve<TemplateFactory>().Create(address, &Ui().TierTransform(static_cast<int>(tier))->GetGameObject(),
                                      [&](engine::GameObject* instance) { made = instance; });
    RunUntil([&] { return made != nullptr; });
    // A function that returns a value cannot use ASSERT, so a failed creation is reported here and
    // still returns null. Callers check the pointer before they use it.
    EXPECT_NE(made, nullptr) << address << (errors.empty() ? "" : ": " + errors.front());
    return made;
  }
  void LoadLanguage() {
    Resolve<LocalizationSystem>().InitializeLanguage();
    ASSERT_TRUE(RunUntil([&] { return Resolve<LocalizationSystem>().IsLoaded(); }));
  }
  // Each step gets a frame of its own, so the widgets see press, move and release one after
  // another. Equal points leave out the move and its frame.
  void Tap(glm::vec2 at, glm::vec2 releaseAt) {
    host->GetInput().Press(at);
    Frames(1);
    if (releaseAt != at) {
      host->GetInput().Move(releaseAt);
      Frames(1);
    }
    host->GetInput().Release();
    Frames(1);
  }
};

// The screen's centre in logical pixels, where a template on a tier canvas sits by default.
constexpr glm::vec2 kCentre{540, 960};

TEST_F(WidgetsTest, AButtonClicksOnAReleaseNearItsPressAndRestsAfterAClick) {
  startGame = false;
  Start();
  engine::GameObject* object = Make("UI/Common/Button.prefab");
  ASSERT_NE(object, nullptr);
  auto* button = object->GetComponent<UIButton>();
  int clicks = 0;
  button->AddClickListener([&] { ++clicks; });

  // The distance limit is inclusive: exactly 8 pixels clicks, and the next tap at 8.01 does not.
  Tap(kCentre, kCentre + glm::vec2(8, 0));
  EXPECT_EQ(clicks, 1) << "8 pixels away still clicks";
  // Outlasts the half-second rest after a click, so that only the distance can explain why the
  // next tap fails.
  Seconds(0.6);
  Tap(kCentre, kCentre + glm::vec2(8.01f, 0));
  EXPECT_EQ(clicks, 1) << "8.01 pixels away does not";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1) << "but the button scales back";

  Seconds(0.6);
  Tap(kCentre, kCentre);
  // The next release comes about 0.2 s after the click, well inside the rest, so the count goes up
  // by one for the two taps.
  Seconds(0.2);
  Tap(kCentre, kCentre);
  EXPECT_EQ(clicks, 2) << "a second release within half a second does not click";
  // Brings the time since the click that counted to over 0.7 s, so the button must be armed again.
  Seconds(0.5);
  Tap(kCentre, kCentre);
  EXPECT_EQ(clicks, 3);

  // Dragged off and released outside: no click. Off and back on, released near the press: a click.
  Seconds(0.6);
  host->GetInput().Press(kCentre);
  Frames(1);
  EXPECT_LT(object->GetTransform().LocalScale().x, 1) << "it shrinks under the finger";
  host->GetInput().Move(kCentre + glm::vec2(400, 0));
  Frames(1);
  host->GetInput().Release();
  Frames(1);
  EXPECT_EQ(clicks, 3);
  host->GetInput().Press(kCentre);
  Frames(1);
  host->GetInput().Move(kCentre + glm::vec2(400, 0));
  Frames(1);
  // Ends 3 pixels from the press. Where the finger went in between does not matter, only where it
  // lets go.
  host->GetInput().Move(kCentre + glm::vec2(3, 0));
  Frames(1);
  host->GetInput().Release();
  Frames(1);
  EXPECT_EQ(clicks, 4);
  // The streamed message is evaluated only when the expectation fails, so `front()` is not called
  // on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WidgetsTest, AButtonMadeUnusableMidPressStopsShrinkingGreysAndIgnoresTouches) {
  startGame = false;
  Start();
  engine::GameObject* object = Make("UI/Common/Button.prefab");
  ASSERT_NE(object, nullptr);
  auto* button = object->GetComponent<UIButton>();
  int clicks = 0;
  button->AddClickListener([&] { ++clicks; });
  host->GetInput().Press(kCentre);
  // The press is held while the shrink gets under way, so there is a running animation for the
  // next call to stop.
  Frames(2);
  button->SetInteractable(false);
  // No frame has run since the call, so the size has to be restored inside `SetInteractable`
  // itself.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);
  Frames(10);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1) << "the shrink was killed";
  EXPECT_TRUE(object->GetComponent<engine::Image>()->Greyed());
  // Ends the press that began while the button was still usable. Neither this release nor the
  // fresh tap after it may click.
  host->GetInput().Release();
  Frames(1);
  Tap(kCentre, kCentre);
  EXPECT_EQ(clicks, 0);

  button->SetInteractable(true);
  EXPECT_FALSE(object->GetComponent<engine::Image>()->Greyed());
  // Switched off and on again, it is armed and at its own size.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(button->CanClick());
  Tap(kCentre, kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, CountersClimbWithTheCoinsAndEndAtTheBalance) {
  // Stretches the five-coin effect to ten coins that together still stand for a reward of 500, to
  // show that surplus landings do not push the counter past the balance.
  AddTemplate("UI/Test/TenCoins.prefab",
              "base: UI/Common/CoinFlyIn.prefab\n"
              "components: {CurrencyFloatEffect: {floatObjs: [coin1, coin2, coin3, coin4, coin5, coin6, coin7, coin8, "
              "coin9, coin10]}}\n"
              "children:\n"
              "  coin6: {base: UI/Kit/Icon.prefab, active: false}\n"
              "  coin7: {base: UI/Kit/Icon.prefab, active: false}\n"
              "  coin8: {base: UI/Kit/Icon.prefab, active: false}\n"
              "  coin9: {base: UI/Kit/Icon.prefab, active: false}\n"
              "  coin10: {base: UI/Kit/Icon.prefab, active: false}\n");
  // A returning player, whom start-up takes home rather than into the first battle.
  beforeStart = [](GameHost& game) {
    game.GetContainer().Resolve<SaveSystem>()->SaveInt(GameStartProcedure::FirstOpenFlag, 1);
  };
  Start();
  ASSERT_TRUE(UntilHome()) << "start-up sets the balances";
  auto& currencies = Resolve<CurrencySystem>();
  auto& bus = Resolve<engine::SignalBus>();
  engine::GameObject* goldObject = Make("UI/Common/GoldBoard.prefab");
  engine::GameObject* gemObject = Make("UI/Common/GemBoard.prefab");
  ASSERT_TRUE(goldObject && gemObject);
  auto* gold = goldObject->GetComponent<CurrencyBoard>();
  auto* gems = gemObject->GetComponent<CurrencyBoard>();
  gems->Init(currencies.Get(CurrencyType::Gem));

  struct Case {
    const char* effect;
    double raiseMidway;            // a balance change that arrives while the coins fly
    std::vector<double> landings;  // what the gold counter shows at each landing, above the start
  };
  // In the second case nine landings add 100 each, yet the counter stops at the balance after
  // five. In the third, 50 more arrive after the second landing, so the counter goes from 200
  // straight to the new balance of 550 and stays there, although the last signal carries 500.
  const Case cases[] = {
      {"UI/Common/CoinFlyIn.prefab", 0, {100, 200, 300, 400, 500}},
      {"UI/Test/TenCoins.prefab", 0, {100, 200, 300, 400, 500, 500, 500, 500, 500, 500}},
      {"UI/Common/CoinFlyIn.prefab", 50, {100, 200, 550, 550, 550}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const double start = currencies.Get(CurrencyType::Gold);
    currencies.Add(CurrencyType::Gold, 500, false);  // the reward is paid first, then counted up on screen
    // Puts the counter 500 below the true balance, which leaves the landings room to climb.
    gold->Init(start);
    EXPECT_EQ(goldObject->Find("rtfBoard/count")->GetComponent<engine::Label>()->Text(),
              BigNumberUtils::FormatNumber(start));
    engine::GameObject* effectObject = Make(c.effect, UITier::TierC);
    ASSERT_NE(effectObject, nullptr);
    auto* effect = effectObject->GetComponent<CurrencyFloatEffect>();
    std::vector<double> shown;
    // `Shown` is read right after `Fire`, so the counter has to take in the signal before `Fire`
    // returns.
    effect->Play({0, 0, 0}, goldObject->GetTransform().Position(), {1, 1, 1}, {1, 1, 1}, {}, [&](bool isLast) {
      if (isLast) {
        bus.Fire(UICurrencySetSignal{CurrencyType::Gold, 500});
      } else {
        bus.Fire(UICurrencyAddedSignal{CurrencyType::Gold, 100});
      }
      shown.push_back(gold->Shown() - start);
      // Runs after the second value is recorded, so the raise first shows in the third.
      if (shown.size() == 2 && c.raiseMidway > 0) currencies.Add(CurrencyType::Gold, c.raiseMidway, true);
    });
    ASSERT_TRUE(RunUntil([&] { return shown.size() == c.landings.size(); }, 300));
    EXPECT_EQ(shown, c.landings);
    // The balance here includes any midway raise, so the counter must not end at merely start plus
    // reward.
    EXPECT_EQ(gold->Shown(), currencies.Get(CurrencyType::Gold));
    EXPECT_EQ(gems->Shown(), currencies.Get(CurrencyType::Gem)) << "gold signals leave the gem counter alone";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(goldObject->Find("rtfBoard")->GetTransform().LocalScale().x, 1) << "the punch is over";
    // The boards serve every case, but each case makes its own coins.
    GetScene().Destroy(effectObject);
  }
}

TEST_F(WidgetsTest, TappingACounterOpensTheShopForGemsAndTheExchangeForGold) {
  startGame = false;
  Start();
  engine::GameObject* gold = Make("UI/Common/GoldBoard.prefab");
  engine::GameObject* gems = Make("UI/Common/GemBoard.prefab");
  ASSERT_TRUE(gold && gems);
  // Both boards would otherwise sit at the centre, where one tap could not tell them apart.
  gold->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
  gems->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
  // The screen counts y downwards, the rectangles upwards: the gem board is below the centre.
  Tap(kCentre + glm::vec2(0, 300), kCentre + glm::vec2(0, 300));
  // Checks only that the load was requested, one frame after the release. The screen itself need
  // not appear.
  EXPECT_TRUE(Ui().IsLoading(CurrencyBoard::ShopScreen));
  EXPECT_FALSE(Ui().IsLoading(CurrencyBoard::GemConvertScreen));
  Tap(kCentre - glm::vec2(0, 300), kCentre - glm::vec2(0, 300));
  EXPECT_TRUE(Ui().IsLoading(CurrencyBoard::GemConvertScreen));
}

}  // namespace
}  // namespace stelvane
