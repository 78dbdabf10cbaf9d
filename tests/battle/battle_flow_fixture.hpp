#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/gameplay/stelvane_setting.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/procedures/base_game_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

/// The player's unit as the battle's flow sees it, with its death in the test's hands. Its entry takes a
/// fifth of a second, so that a battle can be left while one is under way.
class FakeStelvane final : public engine::Component, public PlayerUnit {
 public:
  void Initialize(glm::vec3, float) override { ++initialized; }
  void EnterGame(const StelvaneSetting&, bool, std::function<void()> completion) override {
    ++entries;
    StartRoutine(Enter(std::move(completion)));
  }
  void StartGame() override { ++starts; }
  void EnterAndStartGame(const StelvaneSetting&, bool, std::function<void()> completion) override {
    ++entries;
    ++starts;
    StartRoutine(Enter(std::move(completion)));
  }
  void StopShooting() override {}
  void CancelMove() override {}
  void TriggerPressUp() override { ++pressUps; }
  void SetInvincible(bool value) override { invincible = value; }
  void Revive() override {
    dead = false;
    ++revives;
  }
  void ResetState() override { dead = false; }
  bool IsDead() const override { return dead; }
  engine::Transform& UnitTransform() const override { return GetTransform(); }

  int initialized = 0;
  int entries = 0;
  int starts = 0;
  int revives = 0;
  int pressUps = 0;
  bool invincible = false;
  bool dead = false;

 private:
  Routine Enter(std::function<void()> completion) {
    co_await Seconds(0.2f);
    if (completion) completion();
  }
};

/// The battle's screens as records of what was opened, with each dialog's action kept for the test to run.
class RecordingScreens final : public BattleScreens {
 public:
  struct Dialog {
    std::int32_t videoId;
    std::vector<std::int32_t> dialogIds;
    bool showFrame;
    std::function<void()> onClosed;
  };

  void ShowGamePlayScreen(const StageInfo*) override {
    gamePlayOpen = true;
    ++gamePlayShows;
  }
  void HideGamePlayScreen() override { gamePlayOpen = false; }
  bool IsGamePlayScreenOpen() const override { return gamePlayOpen; }
  void ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds, bool showFrame,
                         std::function<void()> onClosed) override {
    dialogs.push_back({videoId, dialogIds, showFrame, std::move(onClosed)});
    openDialog = true;
  }
  void ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) override {
    hits.push_back(videoId);
    hitClosed = std::move(onClosed);
  }
  void ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived, std::function<void()> onClosed) override {
    reviveCounts.push_back(reviveCount);
    revive = std::move(onRevived);
    decline = std::move(onClosed);
  }
  bool ShowUltimateSkillTutorial(float) override {
    ++tutorials;
    tutorialOpen = true;
    return true;
  }
  void CloseTutorial() override { tutorialOpen = false; }
  void ShowWon(const StageInfo*, double gold, double gem) override { won = {gold, gem}; }
  void CloseWon() override {}
  void ShowLose(const StageInfo*, float ratio, double gold, std::int32_t phaseIndex) override {
    lost = true;
    lostRatio = ratio;
    lostGold = gold;
    lostPhase = phaseIndex;
  }
  void CloseLose() override {}
  void ShowTrainingLevel(std::int32_t level) override { trainingLevels.push_back(level); }
  void ShowTrainingEnd(std::int32_t currentLevel, std::int32_t latestMaxLevel, double profit) override {
    trainingEnds.push_back({currentLevel, latestMaxLevel, profit});
  }

  /// Closes the open dialog and the hit video, as a player taps through them.
  bool CloseAll() {
    bool closed = false;
    if (hitClosed) {
      auto action = std::move(hitClosed);
      hitClosed = nullptr;
      action();
      closed = true;
    }
    if (openDialog) {
      openDialog = false;
      auto action = dialogs.back().onClosed;
      if (action) action();
      closed = true;
    }
    return closed;
  }

  bool gamePlayOpen = false;
  int gamePlayShows = 0;
  std::vector<Dialog> dialogs;
  bool openDialog = false;
  std::vector<std::int32_t> hits;
  std::function<void()> hitClosed;
  std::vector<std::int32_t> reviveCounts;
  std::function<void()> revive;
  std::function<void()> decline;
  int tutorials = 0;
  bool tutorialOpen = false;
  std::optional<std::pair<double, double>> won;
  bool lost = false;
  float lostRatio = 0;
  double lostGold = 0;
  std::int32_t lostPhase = -1;
  struct TrainingEnd {
    std::int32_t currentLevel;
    std::int32_t latestMaxLevel;
    double profit;
  };
  std::vector<std::int32_t> trainingLevels;
  std::vector<TrainingEnd> trainingEnds;
};

/// One phase of a made-up stage: its kind, reward, dialogs and hit video.
struct PhaseShape {
  StagePhaseType type;
  double hp = 100;
  double gold = 0;
  double gem = 0;
  bool startDialog = false;
  bool endDialog = false;
  std::optional<int> hitVideo = std::nullopt;
};

inline PhaseShape Shape(StagePhaseType type, double hp = 100, double gold = 0, double gem = 0, bool startDialog = false,
                        bool endDialog = false, std::optional<int> hitVideo = std::nullopt) {
  return {type, hp, gold, gem, startDialog, endDialog, hitVideo};
}

/// The whole game, headless and on a fixed frame, with a made-up stage current, the fake unit in place of
/// the Stelvane's template and the battle's screens recorded.
class BattleFlowFixture : public ::testing::Test {
 protected:
  BattleFlowFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-flow-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      // The next stage's boss pictures and videos are not all in the content yet; their absence is logged by
      // the catalogue and has nothing to do with the battle's flow.
      const bool missingMedia =
          line.find("img/") != std::string_view::npos || line.find("v/") != std::string_view::npos;
      if (level == engine::LogLevel::Error && !missingMedia) errors.emplace_back(line);
    });
    HostOptions options;
    options.dataDir = folder;
    options.contentDir = STELVANE_CONTENT_DIR;
    options.headless = true;
    options.fixedDelayFrames = 1;
    options.beforeStart = [this](GameHost& host) {
      // The recording screens stand in for the interface's own.
      host.GetContainer().Unbind<BattleScreens>();
      host.GetContainer().BindInstance<BattleScreens>(&screens);
      host.GetPresentation().Registry().Register<FakeStelvane>("FakeStelvane");
      host.GetPresentation().Templates().Add("GamePlay/Stelvane.prefab", "components: {FakeStelvane: {}}\n");
      // Not the first launch, so start-up ends at home rather than in the first battle.
      host.GetContainer().Resolve<SaveSystem>()->SaveInt(GameStartProcedure::FirstOpenFlag, 1);
    };
    host = std::make_unique<GameHost>(options, log);
    container = &host->GetContainer();
    play = container->Resolve<GamePlaySystem>();
    procedures = container->Resolve<GameProcedureSystem>();
    bus = container->Resolve<engine::SignalBus>();
    probe = std::make_unique<engine::Lifetime>(host->GetScene().Slots());
    bus->Subscribe<StagePhaseEndSignal>(probe->GetHandle(), [this](const StagePhaseEndSignal& signal) {
      phaseEnds.push_back(signal.Phase ? signal.Phase->PhaseId : -1);
    });
    RunUntil([this] { return IsCurrent<MainProcedure>(); }, 30);
    EXPECT_TRUE(IsCurrent<MainProcedure>()) << "start-up did not reach home";
    if (!play->Stelvane()) {
      // The content has no unit of its own to offer yet: the fake is made as the start-up would make it.
      play->UseStelvaneInstance(
          host->GetPresentation().GetInstantiator().Instantiate("GamePlay/Stelvane.prefab", nullptr, container));
    }
    unit = dynamic_cast<FakeStelvane*>(play->Stelvane());
  }
  ~BattleFlowFixture() override {
    probe.reset();
    host.reset();
    std::filesystem::remove_all(folder);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame(false);
  }
  /// Runs frames until `done` holds or `seconds` pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  /// Makes a stage of `shapes` current, as the stage system would after loading it.
  void UseStage(const std::vector<PhaseShape>& shapes, int quorathType = 0) {
    quorath.QuorathId = 1;
    quorath.QuorathType = quorathType;
    auto stage = std::make_shared<StageInfo>();
    stage->StageId = 1;
    stage->StageType = StageType::Normal;
    stage->QuorathInfo = &quorath;
    int id = 1;
    for (const PhaseShape& shape : shapes) {
      auto phase = std::make_shared<NormalStagePhaseInfo>();
      phase->PhaseId = id;
      phase->PhaseType = shape.type;
      phase->QuorathHp = shape.hp;
      phase->QuorathVideo = 100 + id;
      phase->QuorathNextVideo = quorathType == 1 && id == 1 ? std::optional<int>(200 + id) : std::nullopt;
      phase->HitVideo = shape.hitVideo;
      phase->QuorathMovePos = {{0.1f, 0.45f}, {0.8f, 0.35f}};
      phase->MinQuorathMoveInterval = 1;
      phase->MaxQuorathMoveInterval = 2;
      phase->RewardGold = shape.gold;
      phase->RewardGem = shape.gem;
      if (shape.startDialog) phase->QuorathStartDialog = {id * 10 + 1};
      if (shape.endDialog) phase->QuorathEndDialog = {id * 10 + 2};
      phase->IsLast = id == static_cast<int>(shapes.size());
      stage->StagePhaseList.push_back(phase);
      ++id;
    }
    container->Resolve<StageSystem>()->SetCurrentStageInfo(stage);
    this->stage = stage.get();
  }

  template <typename T>
  bool IsCurrent() const {
    return dynamic_cast<T*>(procedures->Current()) != nullptr;
  }

  /// Waits for live play, tapping through dialogs on the way.
  bool UntilPlaying() {
    return RunUntil([this] {
      screens.CloseAll();
      return play->State() == GamePlayState::GameStarted;
    });
  }
  /// Wins the phase being played: the boss loses all its hit points, or the minions add up to the phase's.
  void WinPhase() {
    const StagePhaseInfo* phase = play->Phase();
    ASSERT_NE(phase, nullptr);
    if (phase->PhaseType == StagePhaseType::OnlyMinions) {
      play->NotifyMinionHealthChanged(phase->QuorathHp);
    } else {
      Quorath* boss = container->Resolve<EnemySystem>()->GetQuorath();
      ASSERT_NE(boss, nullptr);
      boss->GetHealth().TakeDamage(boss->GetHealth().CurrentHealth());
    }
  }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  RecordingScreens screens;
  std::unique_ptr<GameHost> host;
  engine::Container* container = nullptr;
  GamePlaySystem* play = nullptr;
  GameProcedureSystem* procedures = nullptr;
  engine::SignalBus* bus = nullptr;
  FakeStelvane* unit = nullptr;
  QuorathInfo quorath;
  StageInfo* stage = nullptr;
  std::vector<int> phaseEnds;
  std::unique_ptr<engine::Lifetime> probe;
};

}  // namespace stelvane
