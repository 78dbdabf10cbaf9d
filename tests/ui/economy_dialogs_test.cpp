/*
 * Runs the stamina, gem exchange, daily task, settings and language dialogs inside a live game and
 * checks both what they show and what they change in the systems behind them. Most tests call
 * Begin first, which takes the game to a quiet home screen, then Show, which opens a dialog and
 * returns its typed screen. They call the screen's methods directly and let a few frames pass
 * where the outcome needs them. Begin empties the error list last, so a closing check on it covers
 * only what the test itself did. The developer panel's test starts the host without the game's
 * flow, and the number parsing test needs no host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/bitmap.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/daily_task_info.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/stamina_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency/gem_convert_to_gold_screen.hpp"
#include "ui/daily_task/daily_task_item.hpp"
#include "ui/daily_task/daily_task_screen.hpp"
#include "ui/developer/gm_screen.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/setting/language_item.hpp"
#include "ui/setting/language_screen.hpp"
#include "ui/setting/setting_screen.hpp"
#include "ui/setting/setting_switch.hpp"
#include "ui/shop_screen_data.hpp"
#include "ui/stamina/add_stamina_point_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_host_fixture.hpp"

namespace stelvane {
namespace {

/// The economy's small dialogs on the baked content, shown at home once its pop-ups are out of the way.
class EconomyDialogsTest : public UiHostFixture {
 protected:
  // Must stay void, because the ASSERT macros return without a value. A failed one leaves Begin
  // only; the calling test still runs on.
  void Begin() {
    beforeStart = [](GameHost& game) {
      engine::Preferences& saves = game.GetPreferences();
      saves.SetInt("stage_current_1", 3);
      saves.SetInt("tutorial_done_1", 1);
      saves.SetInt("tutorial_done_3", 1);
    };
    Start();
    ASSERT_TRUE(UntilHome());
    auto* home = dynamic_cast<MainProcedure*>(Resolve<GameProcedureSystem>().Current());
    ASSERT_NE(home, nullptr);
    // Closing one pop-up can let the next one open, so the open screens are closed again on each
    // poll, sparing the main screen. The loop ends when home's routine does, not when no pop-up is
    // open, since a gap between two pop-ups would look like the end.
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const std::string& id : Ui().OpenScreenIds()) {
            if (id != MainProcedure::MainScreenId) Ui().GetScreen<UIScreen>(id)->Close();
          }
          return !home->IsRoutineRunning();
        },
        1200));
    Frames(3);
    // Whatever start-up logged is not the dialogs' doing, so it is dropped before the test proper.
    errors.clear();
  }
  // T has to be the class of the screen behind the id. The wait uses EXPECT because this function
  // returns a reference, and ASSERT works only in a void one.
  template <typename T>
  T& Show(std::string_view id) {
    Ui().ShowScreen(id, UITier::TierB);
    EXPECT_TRUE(RunUntil([&] { return IsOpen(id); }, 30));
    Frames(3);
    return *Ui().GetScreen<T>(id);
  }
  bool IsOpen(std::string_view id) const { return !Ui().IsScreenClosed(id); }
  // A path that is not found comes back as a "<missing ...>" text, so the comparison fails with
  // the path in its message. An object that is found must carry a Label.
  static std::string Text(UIScreen& screen, const char* path) {
    engine::GameObject* object = screen.GetGameObject().Find(path);
    return object ? object->GetComponent<engine::Label>()->Text() : "<missing " + std::string(path) + ">";
  }
  // Unlike Text, this has no fallback: the path must exist and carry a UIButton.
  static UIButton& Button(UIScreen& screen, const char* path) {
    return *screen.GetGameObject().Find(path)->GetComponent<UIButton>();
  }
  double Gems() { return Resolve<CurrencySystem>().Get(CurrencyType::Gem); }
  // Takes the whole balance away and then adds the wanted amount, so the result does not depend on
  // what the player started with: from 120, SetGems(5) goes to 0 and then to 5.
  void SetGems(double gems) {
    CurrencySystem& currency = Resolve<CurrencySystem>();
    ASSERT_TRUE(currency.Sub(CurrencyType::Gem, currency.Get(CurrencyType::Gem)));
    currency.Add(CurrencyType::Gem, gems, false);
  }
};

// With today's videos used up the video offer is disabled and says so; the gem offer closes the dialog with the
// points bought, and with too few gems it opens the shop over the dialog and takes nothing.
TEST_F(EconomyDialogsTest, TheStaminaTopUpCountsTodaysVideosAndSellsPointsForGems) {
  Begin();
  GlobalSetting& setting = Resolve<GlobalSetting>();
  // The limit, the three uses counted below and the 3 in the expected text belong together; change
  // one and the others must follow.
  setting.SpAddLimitByAd = 3;
  for (int i = 0; i < 3; ++i) Resolve<FlagSystem>().AddFlagCount(DailyFlagScene::AddStaminaPointByAd, 3);
  auto& screen = Show<AddStaminaPointScreen>(AddStaminaPointScreen::ScreenName);
  EXPECT_FALSE(Button(screen, "dialog/video/freeButton").interactable());
  // Built through the localization system instead of typed out, so the check holds in whatever
  // language is current: 0 left of 3.
  EXPECT_EQ(Text(screen, "dialog/video/remain"),
            Resolve<LocalizationSystem>().GetText("UI/Stamina/RemainCountDisable", 0, 3));
  screen.Close();
  Frames(3);

  // One gem short is the closest balance that must still be refused.
  SetGems(setting.GemCostForSp - 1);
  const int stamina = Resolve<StaminaSystem>().StaminaPoint();
  auto& again = Show<AddStaminaPointScreen>(AddStaminaPointScreen::ScreenName);
  again.ExchangeByGem();
  EXPECT_TRUE(RunUntil([&] { return IsOpen(ShopScreenData::ScreenName); }, 30));
  EXPECT_TRUE(IsOpen(AddStaminaPointScreen::ScreenName));
  EXPECT_EQ(Gems(), setting.GemCostForSp - 1);
  EXPECT_EQ(Resolve<StaminaSystem>().StaminaPoint(), stamina);
  // The dialog stayed open under the shop, so the same reference is used for the second attempt.
  Ui().GetScreen<UIScreen>(ShopScreenData::ScreenName)->Close();
  Frames(3);

  // This brings the balance to exactly the price, which must be enough and must leave 0. Stamina
  // is still compared with the value read before the refused attempt.
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 1, false);
  again.ExchangeByGem();
  Frames(3);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Resolve<StaminaSystem>().StaminaPoint(), stamina + setting.SpAddByGem);
  EXPECT_FALSE(IsOpen(AddStaminaPointScreen::ScreenName));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The count of gems stays between one and the balance, and the exchange pays the rate for each gem.
TEST_F(EconomyDialogsTest, TheGemExchangeKeepsItsCountWithinTheBalance) {
  Begin();
  SetGems(0);
  auto& screen = Show<GemConvertToGoldScreen>(GemConvertToGoldScreen::ScreenName);
  screen.Plus();
  EXPECT_EQ(screen.ConsumeGem(), 1) << "with no gems plus keeps one";
  // The count still reads 1 here while the balance is 0, so the exchange itself has to turn this
  // down: a notice opens and the dialog stays.
  screen.Exchange();
  Frames(3);
  EXPECT_TRUE(IsOpen(CommonNotice::ScreenName));
  EXPECT_TRUE(IsOpen(GemConvertToGoldScreen::ScreenName));
  Ui().GetScreen<UIScreen>(CommonNotice::ScreenName)->Close();

  // The balance changes while the dialog is open, and Plus has to follow it: eight steps up from 1
  // would give 9 but stop at 5, and eight steps down stop at 1.
  SetGems(5);
  for (int i = 0; i < 8; ++i) screen.Plus();
  EXPECT_EQ(screen.ConsumeGem(), 5);
  for (int i = 0; i < 8; ++i) screen.Minus();
  EXPECT_EQ(screen.ConsumeGem(), 1);
  EXPECT_FALSE(Button(screen, "dialog/pay/minusButton").interactable());
  // Two steps up from 1 make the count 3, so the exchange should leave 5 - 3 = 2 gems and add
  // three times the rate in gold.
  screen.Plus();
  screen.Plus();
  // Read before the exchange closes the dialog. A rate of 0 would let the gold check pass without
  // any payment, hence the assertion.
  const double rate = screen.Rate();
  ASSERT_GT(rate, 0);
  const double gold = Resolve<CurrencySystem>().Get(CurrencyType::Gold);
  screen.Exchange();
  Frames(3);
  EXPECT_EQ(Gems(), 2);
  EXPECT_DOUBLE_EQ(Resolve<CurrencySystem>().Get(CurrencyType::Gold), gold + rate * 3);
  EXPECT_FALSE(IsOpen(GemConvertToGoldScreen::ScreenName));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A task part done cannot be claimed; a finished one pays once, shows its done mark and the reward overlay.
TEST_F(EconomyDialogsTest, ADailyTaskIsClaimedOnceItIsFinished) {
  Begin();
  DailyTaskSystem& tasks = Resolve<DailyTaskSystem>();
  // Done before the task is edited, so a reset made here cannot undo the numbers set below.
  tasks.CheckAndResetTasks();
  ASSERT_FALSE(tasks.GetTaskList().empty());
  const std::shared_ptr<DailyTaskInfo> task = tasks.GetTaskList().front();
  // 3 of 5 puts the slider at 0.6 and the caption at "3/5".
  task->Param = 5;
  task->Progress = 3;
  auto& screen = Show<DailyTaskScreen>(DailyTaskScreen::ScreenName);
  ASSERT_FALSE(screen.Items().empty());
  DailyTaskItem& row = *screen.Items().front();
  engine::GameObject& object = row.GetGameObject();
  EXPECT_FALSE(object.Find("claimButton")->GetComponent<UIButton>()->interactable());
  EXPECT_FLOAT_EQ(object.Find("progress")->GetComponent<engine::Slider>()->Value(), 0.6f);
  EXPECT_EQ(object.Find("progress/text")->GetComponent<engine::Label>()->Text(), "3/5");

  task->Progress = 5;
  // Progress was set straight on the task, so the row is given the task again to redraw itself.
  row.Initialize(task);
  EXPECT_TRUE(object.Find("claimButton")->GetComponent<UIButton>()->interactable());
  row.Claim();
  Frames(3);
  EXPECT_TRUE(task->HasClaimed);
  EXPECT_TRUE(object.Find("doneState")->ActiveSelf());
  EXPECT_FALSE(object.Find("claimButton")->ActiveSelf());
  EXPECT_TRUE(IsOpen(RewardGetterScreen::ScreenName));
  EXPECT_TRUE(IsOpen(DailyTaskScreen::ScreenName));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The settings show what is saved without writing, and each control saves through its owner.
TEST_F(EconomyDialogsTest, TheSettingsShowAndSaveEachSwitch) {
  Begin();
  Resolve<AudioSystem>().MuteMusic(true);
  auto& screen = Show<SettingScreen>(SettingScreen::ScreenName);
  auto* music = screen.GetGameObject().Find("dialog/rows/music/toggle")->GetComponent<engine::Toggle>();
  EXPECT_TRUE(music->IsOn());
  // An on toggle means muted, so switching it off must bring the music back.
  music->SetIsOn(false);
  EXPECT_FALSE(Resolve<AudioSystem>().IsMusicMuted());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Resolve<SaveSystem>().LoadInt("audio_music_mute", -1), 0);

  auto* voice = screen.GetGameObject().Find("dialog/rows/voice/switch")->GetComponent<SettingSwitch>();
  EXPECT_TRUE(voice->IsOn());
  voice->Switch();
  EXPECT_FALSE(voice->IsOn());
  // The fallback is the opposite of the expected value, so this passes only if the switch really
  // stored false.
  EXPECT_FALSE(Resolve<SaveSystem>().LoadBool("setting_cv", true));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The picker lists the ten languages in their order and starts on the current one.
TEST_F(EconomyDialogsTest, TheLanguagePickerListsEveryLanguageInOrder) {
  Begin();
  auto& screen = Show<LanguageScreen>(LanguageScreen::ScreenName);
  // Fatal on a mismatch, since the loop compares each position with the enum's number, 0 to 9. A
  // language added to the enum changes both checks.
  ASSERT_EQ(screen.Items().size(), 10u);
  for (std::size_t i = 0; i < screen.Items().size(); ++i) {
    EXPECT_EQ(static_cast<int>(screen.Items()[i]->Language), static_cast<int>(i));
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each dialog is drawn for a look, in English and in Japanese; no caption may overflow its box.
TEST_F(EconomyDialogsTest, EachDialogIsDrawnWithEveryCaptionInItsBox) {
  Begin();
  // The pictures are left in the build folder for a person to look at; the test compares none of
  // them. Only the caption check can fail it.
  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "ui";
  std::filesystem::create_directories(shots);
  const std::string_view ids[] = {AddStaminaPointScreen::ScreenName, GemConvertToGoldScreen::ScreenName,
                                  DailyTaskScreen::ScreenName, SettingScreen::ScreenName, LanguageScreen::ScreenName};
  for (const LocalizationLanguage language : {LocalizationLanguage::English, LocalizationLanguage::Japanese}) {
    // Switched before the dialogs open, so each one is shown with the new language already
    // current.
    Resolve<LocalizationSystem>().SwitchLanguage(language, {});
    Seconds(0.5);
    for (const std::string_view id : ids) {
      auto& screen = Show<UIScreen>(id);
      Seconds(0.5);
      host->Frame(true);
      std::string name(id);
      // A slash in an id would be taken for a folder in the file name: "Pack/MagicPackScreen"
      // becomes "Pack_MagicPackScreen".
      std::replace(name.begin(), name.end(), '/', '_');
      host->Screenshot(shots / (name + "_" + std::string(NameOf(language)) + ".png"));
      std::vector<engine::Label*> labels;
      screen.GetGameObject().GetComponentsInChildren(labels);
      for (engine::Label* label : labels) {
        EXPECT_FALSE(label->Overflow()) << id << ": " << label->GetGameObject().Path() << " '" << label->Text() << "'";
      }
      // Closed before the next one opens, so no picture shows two dialogs on top of each other.
      screen.Close();
      Frames(3);
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The whole text must be a number: "7a" gives 0, not 7, and even a leading space spoils it, while
// a minus sign is accepted.
TEST(GMScreenTest, TypedStageNumbersAreWholeDecimalsOrZero) {
  const std::pair<const char*, int> cases[] = {{"12", 12}, {"", 0}, {"7a", 0}, {"-3", -3}, {"1.5", 0}, {" 4", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(GMScreen::ReadNumber(text), value) << text;
}

// A picked file changes the background or the boss picture only when it is a picture of at least 16 pixels a
// side: a missing file, a file of text and a tiny picture are refused, and no choice at all clears.
TEST_F(EconomyDialogsTest, TheDeveloperPanelTakesOnlyAPictureBigEnough) {
  startGame = false;
  Start();
  GMScreen::PlaceInScene(host->GetContainer());
  GMScreen* panel = nullptr;
  // The panel may take some frames to appear, so the search starts again from the root on each
  // poll, and a missing root just means not yet.
  ASSERT_TRUE(RunUntil([&] {
    engine::GameObject* root = GetScene().Find("UIRoot");
    engine::GameObject* object = root ? root->FindDeep("GMScreen") : nullptr;
    panel = object ? object->GetComponent<GMScreen>() : nullptr;
    return panel != nullptr;
  }));
  const auto folder = data.Path() / "picked";
  std::filesystem::create_directories(folder);
  engine::Bitmap(64, 64, {200, 40, 90, 255}).WritePng((folder / "big.png").string());
  engine::Bitmap(8, 8, {200, 40, 90, 255}).WritePng((folder / "tiny.png").string());
  // The name ends in .png but the content is text, so the refusal has to come from decoding. The
  // temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(folder / "notes.png") << "not a picture at all";
  const std::pair<std::optional<std::filesystem::path>, GMScreen::Picked> cases[] = {
      {folder / "big.png", GMScreen::Picked::Picture},
      {folder / "tiny.png", GMScreen::Picked::Refused},
      {folder / "notes.png", GMScreen::Picked::Refused},
      {folder / "missing.png", GMScreen::Picked::Refused},
      {std::nullopt, GMScreen::Picked::None},
  };
  for (const auto& [path, expected] : cases) {
    // A fresh pointer for each case, so a picture from an earlier case cannot hide a wrong result.
    std::shared_ptr<const engine::Texture> texture;
    EXPECT_EQ(panel->Decode(path, texture), expected) << (path ? path->string() : "no choice");
    EXPECT_EQ(texture != nullptr, expected == GMScreen::Picked::Picture);
  }
}

}  // namespace
}  // namespace stelvane
