#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {

/// The headless game with the texts and the spell service loaded from the baked tables, the way home finds
/// them, with ways to set a spell's level and the gold balance before a screen is shown.
class SpellScreensFixture : public UiHostFixture {
 protected:
  /// Starts the game as a player who has played before, with the spells at the given saved levels (spell id
  /// and level pairs), and runs the real start-up until the home procedure has shown home.
  void Boot(std::initializer_list<std::pair<int, int>> levels = {},
            const std::function<void(engine::ComponentRegistry&)>& registerComponents = {}) {
    const std::vector<std::pair<int, int>> saved(levels);
    beforeStart = [saved](GameHost& game) {
      game.GetPreferences().SetInt("first_open_flag", 1);
      for (const auto& [magicId, level] : saved)
        game.GetPreferences().SetInt(engine::Format("magic_lv_{0}", magicId), level);
    };
    Start(registerComponents);
    ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed("Main/MainScreen"); }, 3000))
        << (errors.empty() ? "home never opened" : errors.front());
  }

  void RunRoutine(Routine routine) {
    const RoutineId id = Resolve<RoutineHost>().Run(std::move(routine));
    ASSERT_TRUE(RunUntil([&] { return !GetScene().Routines().IsRunning(id); }));
  }

  /// Sets the gold balance to exactly `amount`.
  void SetGold(double amount) {
    auto& currency = Resolve<CurrencySystem>();
    const double now = currency.Get(CurrencyType::Gold);
    if (now > amount) {
      ASSERT_TRUE(currency.Sub(CurrencyType::Gold, now - amount));
    } else if (now < amount) {
      currency.Add(CurrencyType::Gold, amount - now, true);
    }
  }
  double Gold() { return Resolve<CurrencySystem>().Get(CurrencyType::Gold); }

  /// The summed price of the next `count` levels of a spell, as the spell service works it out.
  double PriceOf(int magicId, int count) {
    double price = -1;
    RunRoutine(Magic().LoadNextUpgradeCost(magicId, count, [&](double sum) { price = sum; }));
    return price;
  }

  MagicSystem& Magic() { return Resolve<MagicSystem>(); }
  MagicInfo& Spell(int magicId) { return *Magic().GetMagicInfo(magicId); }

  /// Runs frames until the screen `id` is open and its template has built.
  template <typename T>
  T* Open(std::string_view id, UITier tier, ScreenData data = {}) {
    Ui().ShowScreen(id, tier, std::move(data));
    RunUntil([&] { return Ui().GetScreen<T>(id) != nullptr; });
    return Ui().GetScreen<T>(id);
  }
};

}  // namespace stelvane
