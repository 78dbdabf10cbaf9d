/*
 * Checks how the localization system chooses a language, loads its pack and hands out texts. The
 * fixture writes small English, French and Chinese packs, binds a changeable device locale and
 * records each language-changed signal. Packs arrive only when frames run, so tests look at the
 * state once before Settle and once after it. A switch goes through fixed steps: the current
 * language changes at once, then the pack loads, then the signal is fired, and the completion
 * comes last.
 */
#include "framework/localization/localization_system.hpp"

#include <gtest/gtest.h>

#include "catalogue_fixture.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/device_locale.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {
namespace {

using L = LocalizationLanguage;

class LocalizationSystemTest : public CatalogueFixture {
 protected:
  // Packs and bindings come before Instantiate, because the system's dependencies are resolved
  // there. There is deliberately no German pack; a later test relies on that.
  LocalizationSystemTest() {
    AddAsset("Localization/English",
             "UI/Ok`OK\r\nUI/StageText2`Stage {0}\r\nUI/Pair`{0} of {1}\r\nUI/Gold`{0:N0} gold ({1:P0})\r\n");
    AddAsset("Localization/French", "UI/Ok`D'accord\nUI/StageText2`Niveau {0}\n");
    AddAsset("Localization/Chinese", "UI/Ok`好\n");
    container.BindInstance(&bus);
    container.BindInstance(&device);
    container.Bind<SaveSystem>();
    bus.Declare<LocalizationChangedSignal>();
    bus.Subscribe<LocalizationChangedSignal>(
        owner.GetHandle(), [this](const LocalizationChangedSignal& signal) { signals.push_back(signal.Language); });
    localization = container.Instantiate<LocalizationSystem>();
    save = container.Resolve<SaveSystem>();
  }

  engine::SignalBus bus{log, slots};
  engine::Lifetime owner{slots};
  // Bound by address, so a test can change the name and the next system started will see it.
  DeviceLocale device{"en_US.UTF-8"};
  std::vector<L> signals;
  std::unique_ptr<LocalizationSystem> localization;
  SaveSystem* save = nullptr;
};

TEST_F(LocalizationSystemTest, LaunchPicksTheSavedChoiceThenTheDeviceThenEnglish) {
  struct Case {
    std::optional<int> saved;
    const char* locale;
    L language;
    const char* ok;
  };
  // A saved choice beats the device: 1 is French even on a Chinese desktop. Italian isn't
  // supported, so it ends in English.
  const Case cases[] = {
      {std::nullopt, "zh_CN.UTF-8", L::Chinese, "好"},
      {std::nullopt, "it_IT.UTF-8", L::English, "OK"},
      {1, "zh_CN.UTF-8", L::French, "D'accord"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    if (c.saved) {
      save->SaveInt("SelectedLanguage", *c.saved);
    } else {
      // The save outlives each case, so a choice stored by an earlier one must be removed.
      save->DeleteKey("SelectedLanguage");
    }
    device.name = c.locale;
    // A new system for each case, since the choice is made at launch and the fixture's own
    // instance stays out of it.
    auto system = container.Instantiate<LocalizationSystem>();
    system->InitializeLanguage();
    EXPECT_FALSE(system->IsLoaded());  // never inside the asking call
    EXPECT_EQ(system->GetText("UI/Ok"), "UI/Ok");
    Settle();
    EXPECT_TRUE(system->IsLoaded());
    EXPECT_EQ(system->CurrentLanguage(), c.language);
    EXPECT_EQ(system->GetText("UI/Ok"), c.ok);
  }
}

TEST_F(LocalizationSystemTest, TextsByKeyWithAndWithoutArguments) {
  localization->InitializeLanguage();
  // While no pack is loaded the key itself is returned, with a warning.
  EXPECT_EQ(localization->GetText("UI/Ok"), "UI/Ok");
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Language pack is not loaded yet!"));
  Settle();
  EXPECT_EQ(localization->GetText("UI/StageText2", 12), "Stage 12");
  EXPECT_EQ(localization->GetText("UI/Pair", "3", 5.5), "3 of 5.5");
  // N0 groups the thousands without decimals, and P0 multiplies by a hundred, so 0.25 reads "25
  // %".
  EXPECT_EQ(localization->GetText("UI/Gold", 1234567, 0.25), "1,234,567 gold (25 %)");
  // Once a pack is loaded, an unknown key gives an empty text, unlike the key returned before
  // loading.
  EXPECT_EQ(localization->GetText("UI/Missing"), "");
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Localization key not found: UI/Missing"));
  // A text whose placeholders its arguments do not fill comes back unformatted.
  EXPECT_EQ(localization->GetText("UI/Pair", 1), "{0} of {1}");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
  // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
  // the formatter's own wording open.
  EXPECT_EQ(lines.back().text.rfind("Error formatting localized string. Key: UI/Pair, Error: ", 0), 0u);
}

TEST_F(LocalizationSystemTest, SwitchingLoadsThenAnnouncesAndSaves) {
  localization->InitializeLanguage();
  Settle();
  int completions = 0;
  localization->SwitchLanguage(L::English, [&] { ++completions; });
  // English is already current, so the completion runs inside the call, and nothing is announced
  // or saved.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(signals.empty());
  EXPECT_FALSE(save->HasKey("SelectedLanguage"));

  localization->SwitchLanguage(L::French, [&] {
    ++completions;
    EXPECT_EQ(signals, (std::vector<L>{L::French}));  // the signal comes first
  });
  // The language changes before its pack is there, so until the load ends texts are looked up
  // without a pack and come back as keys.
  EXPECT_EQ(localization->CurrentLanguage(), L::French);
  EXPECT_EQ(localization->GetText("UI/Ok"), "UI/Ok");  // no pack while the new one loads
  EXPECT_TRUE(signals.empty());
  Settle();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(localization->GetText("UI/Ok"), "D'accord");
  EXPECT_EQ(save->LoadInt("SelectedLanguage"), 1);
  EXPECT_FALSE(preferences->HasPending());  // flushed at once
}

TEST_F(LocalizationSystemTest, AFailedPackFallsBackToEnglishAndKeepsTheChoice) {
  localization->InitializeLanguage();
  Settle();
  int completions = 0;
  localization->SwitchLanguage(L::German, [&] { ++completions; });  // there is no German file here
  Settle();
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Failed to load language file for German")) << lines.back().text;
  // The chosen language stays German although the texts are English. The signal and the saved
  // value also say German, so the fallback doesn't replace the player's choice.
  EXPECT_EQ(localization->CurrentLanguage(), L::German);
  EXPECT_EQ(localization->GetText("UI/Ok"), "OK");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(signals, (std::vector<L>{L::German}));
  EXPECT_EQ(save->LoadInt("SelectedLanguage"), static_cast<int>(L::German));
}

TEST_F(LocalizationSystemTest, WithoutAnyPackEveryTextIsItsKey) {
  // The device asks for English, which is also the fallback, so without this file nothing is left
  // to load.
  std::filesystem::remove(Content() / "local" / "Localization" / "English");
  localization->InitializeLanguage();
  Settle();
  EXPECT_FALSE(localization->IsLoaded());
  EXPECT_EQ(localization->GetText("UI/Ok"), "UI/Ok");
}

TEST_F(LocalizationSystemTest, AnUnknownSavedLanguageLoadsEnglish) {
  save->SaveInt("SelectedLanguage", 42);
  localization->InitializeLanguage();
  Settle();
  // The unknown number is reported as an error, and then English is loaded, so the game still has
  // texts.
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Language file address not found for language: 42"));
  EXPECT_EQ(localization->GetText("UI/Ok"), "OK");
}

TEST_F(LocalizationSystemTest, OnlyTheNewestLoadFillsThePack) {
  localization->InitializeLanguage();
  Settle();
  int frenchDone = 0;
  int chineseDone = 0;
  localization->SwitchLanguage(L::French, [&] { ++frenchDone; });
  // Starts while the French load is still under way and replaces it. The French completion is
  // never called and French is never announced; only the newer request has effects.
  localization->SwitchLanguage(L::Chinese, [&] { ++chineseDone; });
  Settle();
  EXPECT_EQ(localization->CurrentLanguage(), L::Chinese);
  EXPECT_EQ(localization->GetText("UI/Ok"), "好");
  EXPECT_EQ(frenchDone, 0);
  EXPECT_EQ(chineseDone, 1);
  EXPECT_EQ(signals, (std::vector<L>{L::Chinese}));
  EXPECT_EQ(save->LoadInt("SelectedLanguage"), static_cast<int>(L::Chinese));
}

TEST(LocalizationLanguagesTest, TenLanguagesInTheOrderOfTheFileTable) {
  // This order is separate from the enum's values: French is stored as 1 but stands seventh here,
  // so a list position must not be saved as a language.
  EXPECT_EQ(LocalizationSystem::GetSupportedLanguages(),
            (std::vector<L>{L::Chinese, L::ChineseTraditional, L::English, L::Japanese, L::Korean, L::German, L::French,
                            L::Spanish, L::Portuguese, L::Russian}));
  EXPECT_EQ(LocalizationSystem::AddressOf(L::ChineseTraditional), "Localization/ChineseTraditional");
}

}  // namespace
}  // namespace stelvane
