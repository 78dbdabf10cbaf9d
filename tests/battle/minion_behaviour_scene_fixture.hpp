#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_spawner.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"

namespace stelvane {

/// The shipped battle scene of a headless game on the baked content, not started: its Stelvane in play near
/// the bottom of the field, and a wave controller with a spawner for every minion kind but no waves, so that
/// a test places the minions it needs where it needs them.
class MinionBehaviourSceneFixture : public ::testing::Test {
 protected:
  static constexpr int KindCount = 16;

  explicit MinionBehaviourSceneFixture(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("stelvane-" + name + "-XXXXXX")).string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    HostOptions options;
    options.dataDir = folder;
    options.contentDir = STELVANE_CONTENT_DIR;
    options.headless = true;
    options.fixedDelayFrames = 1;
    options.startGame = false;
    host = std::make_unique<GameHost>(options, log);
    engine::Container& game = host->GetContainer();
    play = game.Resolve<GamePlaySystem>();
    waves = game.Resolve<MinionController>();
    bus = game.Resolve<engine::SignalBus>();
    field = host->GetScene().Find("GamePlayScene");
    bus->Subscribe<MinionKilledSignal>(
        field->GetHandle(), [this](const MinionKilledSignal& signal) { kills.push_back(signal.KilledType); });
    bus->Subscribe<StelvaneReadyToDieSignal>(field->GetHandle(), [this](const StelvaneReadyToDieSignal&) { ++deaths; });
    for (int i = 0; i < 60 && !stelvane; ++i) {
      Frames(1);
      stelvane = dynamic_cast<Stelvane*>(play->Stelvane());
    }
  }
  ~MinionBehaviourSceneFixture() override {
    host.reset();
    std::filesystem::remove_all(folder);
  }

  /// Spawners for every kind, and the Stelvane in play at `at`. The waves' rules are then changed to none,
  /// so that nothing spawns but what a test spawns.
  void Begin(glm::vec3 at = {0, -6, 0}) {
    ASSERT_TRUE(stelvane) << (errors.empty() ? "no Stelvane" : errors.front());
    MinionSpawnSetting rules;
    rules.QuorathHp = 1000;
    for (int id = 1; id <= KindCount; ++id) rules.MinionIds.push_back(id);
    rules.SpawnIntervalMin = rules.SpawnIntervalMax = 100;
    rules.MinMinionsPerWave = rules.MaxMinionsPerWave = 1;
    rules.WaveHpPercentage = 0.1f;
    waves->StartGame(rules);
    for (int i = 0; i < 120 && !AllReady(); ++i) Frames(1);
    ASSERT_TRUE(AllReady()) << (errors.empty() ? "templates" : errors.front());
    // The same kinds with no waves: a loop that the battle's start wakes ends quietly.
    rules.MinMinionsPerWave = rules.MaxMinionsPerWave = 0;
    waves->UpdateSetting(rules);
    ASSERT_TRUE(AllReady());
    stelvane->Initialize({0, -3.3f, 0}, 0.646f);
    stelvane->EnterAndStartGame(StelvaneSetting{}, false, {});
    play->SetState(GamePlayState::GameStarted);
    Frames(40);  // the grow-in
    stelvane->GetTransform().SetLocalPosition(at);
    stelvane->SetInvincible(false);
    Frames(1);
  }
  bool AllReady() const {
    for (int id = 1; id <= KindCount; ++id) {
      MinionSpawner* spawner = waves->FindSpawner(id);
      if (!spawner || !spawner->IsReady()) return false;
    }
    return true;
  }

  /// A minion of `kind` with its behaviours, standing still at `at` unless given a speed and a heading
  /// (degrees, 0 up the screen, 90 to the left).
  Minion* Spawn(int kind, glm::vec2 at, double hp = 100, float speed = 0, int heading = 180, float scale = 1) {
    MinionSetting setting;
    setting.MinionId = kind;
    setting.Attack = 10;
    setting.HP = hp;
    setting.Speed = speed;
    setting.BeHitSpeed = 1;
    setting.BeHitSpeedChangeTime = 0.5f;
    setting.MinMoveAngle = heading;
    setting.MaxMoveAngle = heading + 1;
    setting.Position = {at.x, at.y, 0};
    setting.Scale = scale;
    setting.EnableBehavior = true;
    const std::size_t before = waves->Minions().size();
    waves->SpawnMinions(setting, 1);
    EXPECT_EQ(waves->Minions().size(), before + 1);
    return waves->Minions().empty() ? nullptr : waves->Minions().back();
  }
  /// Seconds of game time at the host's fixed step.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  void Frames(int count, bool draw = false) {
    for (int i = 0; i < count; ++i) host->Frame(draw);
  }
  void Shot(const std::string& name) {
    const std::filesystem::path shots = std::filesystem::path(STELVANE_CONTENT_DIR).parent_path() / "minions";
    std::filesystem::create_directories(shots);
    host->Frame(true);
    host->Screenshot(shots / (name + ".png"));
  }
  static void Place(Minion* minion, glm::vec2 at) { minion->GetTransform().SetPosition({at.x, at.y, 0}); }
  int CountKills(MinionKilledType type) const { return static_cast<int>(std::count(kills.begin(), kills.end(), type)); }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  std::unique_ptr<GameHost> host;
  GamePlaySystem* play = nullptr;
  MinionController* waves = nullptr;
  engine::SignalBus* bus = nullptr;
  engine::GameObject* field = nullptr;
  Stelvane* stelvane = nullptr;
  std::vector<MinionKilledType> kills;
  int deaths = 0;
};

}  // namespace stelvane
