#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/minion/minion_system.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/storage/player_paths.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/systems_fixture.hpp"
#include "framework/user/user_system.hpp"
#include "progression/codex_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

/// The systems fixture with everything the spell service, the minion catalogue and the codex ask for:
/// the signal bus with every signal declared, the economy's balances, badges and rewards, the stage and
/// user systems, the player's folders and the halt. Tables are written as packed bytes into the content.
class SpellsFixture : public SystemsFixture {
 protected:
  SpellsFixture() {
    GameSignalsInstaller::DeclareSignals(bus);
    container.BindInstance(&bus);
    container.BindInstance(&random);
    container.BindInstance(&halt);
    container.BindInstance(&paths);
    container.BindInstance(&globalSetting);
    container.Bind<UserSystem>();
    container.Bind<QuorathSystem>();
    container.Bind<StageSystem>();
    container.Bind<FlagSystem>();
    container.Bind<CurrencySystem>();
    container.Bind<RedPointSystem>();
    container.Bind<RewardSystem>();
    container.Bind<MagicSystem>();
    container.Bind<MinionSystem>();
    container.Bind<CodexSystem>();
    container.Resolve<RedPointSystem>()->Initialize();
    Save().SaveInt("stage_current_1", 1);
  }

  /// One catalogue row of "MagicConfig".
  struct SpellRow {
    int id;
    MagicUnlockType unlock = MagicUnlockType::Default;
    std::vector<std::int32_t> stages = {};
    int maxLevel = 1000;
  };
  static int SlotOf(int magicId) { return magicId <= 4 ? 1 : magicId <= 8 ? 2 : 3; }

  void AddCatalogue(const std::vector<SpellRow>& rows) {
    ConfigTableWriter table;
    for (const SpellRow& row : rows) {
      table.Add(ConfigRecordWriter()
                    .Int(row.id)
                    .Int(SlotOf(row.id))
                    .Int(static_cast<int>(row.unlock))
                    .IntArray(row.stages)
                    .Int(row.maxLevel));
    }
    AddAsset("MagicConfig", table.Text());
  }

  /// The cost of reaching a level in the tables these tests write.
  static double CostOf(int level) { return 10.0 * level; }

  /// One level record of spell `magicId`, with its further parameters in the spell's layout.
  static ConfigRecordWriter LevelRecord(int magicId, int level, const std::string& cost) {
    ConfigRecordWriter record;
    record.Int(level).String(cost).String(fmt::format("{}", level * 2));
    // Per spell: true for a real, false for a whole number.
    static const std::vector<std::vector<bool>> kLayouts = {
        {},
        {true, false},
        {true, false, true},
        {true, true, true},
        {true, true, true},
        {false, true, true},
        {true, false},
        {true, true},
        {true, true, true},
        {false, true, true},
    };
    for (const bool real : kLayouts.at(magicId)) {
      if (real) {
        record.Float(0.5f);
      } else {
        record.Int(level);
      }
    }
    return record;
  }

  /// Chunk `chunk` of a spell, with the levels from `from` to `to` in order.
  void AddLevels(int magicId, int chunk, int from, int to) {
    ConfigTableWriter table;
    for (int level = from; level <= to; ++level)
      table.Add(LevelRecord(magicId, level, fmt::format("{}", CostOf(level))));
    AddAsset(fmt::format("MagicUpgradeConfig_{}_{}", magicId, chunk), table.Text());
  }
  /// Every full chunk of a spell up to `lastLevel`.
  void AddAllLevels(int magicId, int lastLevel) {
    for (int chunk = 0; chunk * 100 < lastLevel; ++chunk) {
      AddLevels(magicId, chunk, chunk * 100 + 1, std::min(lastLevel, chunk * 100 + 100));
    }
  }

  /// Runs frames until the loads that answers start have answered too (an existence query answers on a
  /// later frame and may start a load).
  void Settle() {
    for (int i = 0; i < 4; ++i) SystemsFixture::Settle();
  }

  /// Runs a routine on the routine host until it ends; false if it never does.
  bool Run(Routine routine) {
    const RoutineId id = container.Resolve<RoutineHost>()->Run(std::move(routine));
    return RunUntil([&] { return !scene->Routines().IsRunning(id); });
  }

  MagicSystem& Magic() { return *container.Resolve<MagicSystem>(); }
  MinionSystem& Minions() { return *container.Resolve<MinionSystem>(); }
  CodexSystem& Codex() { return *container.Resolve<CodexSystem>(); }
  CurrencySystem& Currency() { return *container.Resolve<CurrencySystem>(); }
  RedPointSystem& Badges() { return *container.Resolve<RedPointSystem>(); }
  double Gold() { return Currency().Get(CurrencyType::Gold); }
  void SetGold(double gold) { Save().SaveString("currency_1", CurrencySystem::FormatBalance(gold)); }
  void SetGems(double gems) { Save().SaveString("currency_2", CurrencySystem::FormatBalance(gems)); }

  /// Records every signal of one kind that is fired.
  template <typename S>
  std::vector<S>& Record() {
    auto list = std::make_shared<std::vector<S>>();
    recordings.push_back(list);
    bus.Subscribe<S>(recorder.GetHandle(), [list](const S& signal) { list->push_back(signal); });
    return *list;
  }

  engine::SignalBus bus{log, slots};
  engine::Random random{3};
  GameHalt halt{log};
  engine::PlayerPaths paths = engine::PlayerPaths::Resolve(
      "stelvane", [](const std::string&) { return std::nullopt; }, folder.Path() / "player");
  GlobalSetting globalSetting;
  engine::Lifetime recorder{slots};
  std::vector<std::shared_ptr<void>> recordings;
};

}  // namespace stelvane
