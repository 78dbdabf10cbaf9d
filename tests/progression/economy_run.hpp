#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/stamina_system.hpp"
#include "progression/training_system.hpp"
#include "progression/tutorial_system.hpp"

namespace stelvane {

/// Packs rows the way the table bake does: each record its length, then its fields.
inline std::string PackTable(const std::vector<ConfigRecordWriter>& records) {
  ConfigTableWriter table;
  for (const ConfigRecordWriter& record : records) table.Add(record);
  return table.Text();
}

/// The economy's numbers as the first table has them.
inline GlobalSetting FirstSetting() {
  GlobalSetting setting;
  setting.MaxSp = 30;
  setting.GrowInterval = 300;
  setting.ConsumeSpPerLevel = 5;
  setting.RewardSpPerLevel = 2;
  setting.SpAddByAd = 10;
  setting.FreeGem = 10;
  setting.FreeGemInterval = 86400;
  setting.GemAddByAd = 20;
  setting.GemAddLimitByAd = 5;
  setting.InitedGold = 500;
  setting.InitedGem = 50;
  return setting;
}

/// What every run of the game's systems in these tests stands on: a player's saved values and a content
/// folder, the scene, the signals declared, and the container with the engine's parts bound. A run advances
/// frame by frame as in the game: loads answered on later frames, the preferences committed at the end of each
/// frame. Destroying a run without quitting is a run whose process died after its last frame.
class PlayerRun {
 public:
  PlayerRun(const std::filesystem::path& folder, engine::WallClock& wallClock, GlobalSetting setting)
      : setting(setting) {
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    preferences = std::make_unique<engine::Preferences>(folder / "data" / "preferences.db", log);
    engine::AssetCatalogueOptions options;
    options.contentDir = folder / "content";
    options.cacheDir = folder / "cache";
    catalogue = std::make_unique<engine::AssetCatalogue>(options, log);
    scene = std::make_unique<engine::Scene>(log, frameClock);
    scene->SetContainer(&container);
    bus = std::make_unique<engine::SignalBus>(log, slots);
    GameSignalsInstaller::DeclareSignals(*bus);

    container.BindInstance(&log);
    container.BindInstance<engine::WallClock>(&wallClock);
    container.BindInstance(preferences.get());
    container.BindInstance(&slots);
    container.BindInstance(catalogue.get());
    container.BindInstance(scene.get());
    container.BindInstance(&frameClock);
    container.BindInstance(&templates);
    container.BindInstance(&random);
    container.BindInstance(bus.get());
    container.BindInstance(&this->setting);
    container.BindInstance(scene->CreateObject("Root")->AddComponent<RoutineHost>());
  }
  virtual ~PlayerRun() { Close(); }
  PlayerRun(const PlayerRun&) = delete;
  PlayerRun& operator=(const PlayerRun&) = delete;

  template <typename T>
  T& Get() {
    return *container.Resolve<T>();
  }
  SaveSystem& Save() { return Get<SaveSystem>(); }

  /// One frame of the run's kind.
  virtual void Frame() = 0;
  /// Runs frames until `done` holds; false when it does not within a few seconds.
  bool RunUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      if (catalogue->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Runs one routine to its end, frame by frame.
  bool Await(Routine routine) {
    bool done = false;
    auto wrapper = [](Routine inner, bool* flag) -> Routine {
      co_await std::move(inner);
      *flag = true;
    };
    container.Resolve<RoutineHost>()->Run(wrapper(std::move(routine), &done));
    return RunUntil([&done] { return done; });
  }

  GlobalSetting setting;
  engine::Log log;
  std::vector<std::string> errors;
  engine::SlotTable slots;
  engine::FrameClock frameClock;
  engine::TemplateLibrary templates;
  engine::Random random{1};
  std::unique_ptr<engine::Preferences> preferences;
  std::unique_ptr<engine::AssetCatalogue> catalogue;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::SignalBus> bus;
  engine::Container container{log};

 protected:
  /// Ends the systems and the scene while everything a derived run added is still there; runs once.
  void Close() {
    if (_closed) return;
    _closed = true;
    scene->Routines().StopAll();
    container.Shutdown();
    scene->Shutdown();
  }

 private:
  bool _closed = false;
};

/// The economy's systems, bound in the game's order.
class EconomyRun : public PlayerRun {
 public:
  EconomyRun(const std::filesystem::path& folder, engine::WallClock& wallClock, GlobalSetting setting = FirstSetting())
      : PlayerRun(folder, wallClock, setting) {
    container.Bind<ResSystem>();
    container.Bind<SaveSystem>();
    container.Bind<CurrencySystem>();
    container.Bind<RewardSystem>();
    container.Bind<SignInSystem>();
    container.Bind<FlagSystem>();
    container.Bind<TrainingSystem>().WithHooks();
    container.Bind<PrivilegeSystem>();
    container.Bind<StaminaSystem>().WithHooks();
    container.Bind<RedPointSystem>().WithHooks();
    container.Bind<DailyTaskSystem>();
    container.Bind<TutorialSystem>();
    container.Bind<TimeUtils>();
    container.Start();
  }

  /// One frame: the clock, the loads' answers, the ticks, the routines, then the commit.
  void Frame() override { Frame(1.0 / 60); }
  void Frame(double seconds) {
    frameClock.BeginFrame(seconds);
    catalogue->Update();
    container.Tick();
    scene->StepRoutines();
    scene->FlushDestroyed();
    preferences->Commit();
  }
  /// Runs frames until no load has been pending for a while, so that chains of loads and look-ups, each
  /// answered a frame later, have come to their end.
  void Settle() {
    int quiet = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (quiet < 40 && std::chrono::steady_clock::now() < end) {
      Frame();
      if (catalogue->PendingCount() > 0) {
        quiet = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } else {
        ++quiet;
      }
    }
  }
};

/// A player's folder with content that tests write, and a wall clock they move.
class EconomyTest : public ::testing::Test {
 protected:
  EconomyTest() {
    std::filesystem::create_directories(Content() / "local");
    std::ofstream(Content() / "manifest.json") << R"({"assets":{}})";
  }

  std::filesystem::path Content() const { return folder.Path() / "content"; }
  void AddAsset(const std::string& address, const std::string& bytes) {
    const auto path = Content() / "local" / address;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::unique_ptr<EconomyRun> Start(GlobalSetting setting = FirstSetting()) {
    return std::make_unique<EconomyRun>(folder.Path(), clock, setting);
  }
  void AdvanceSeconds(std::int64_t seconds) { clock.Advance(seconds * 1000); }

  /// Runs `body` in a run of its own process, which is then killed outright: no quit, no pause, no commit
  /// beyond the frames `body` ran. The parent must hold no run meanwhile, and its clock does not see the
  /// child's moves.
  void RunAndKill(const std::function<void(EconomyRun&)>& body) {
    RunAndKillWith<EconomyRun>([this] { return std::make_unique<EconomyRun>(folder.Path(), clock); }, body);
  }
  template <typename Run>
  void RunAndKillWith(const std::function<std::unique_ptr<Run>()>& start, const std::function<void(Run&)>& body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::unique_ptr<Run> run = start();
      body(*run);
      ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself";
  }

  ScratchFolder folder;
  engine::ManualWallClock clock{1'700'000'000'000};
};

}  // namespace stelvane
