#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/battle_layers.hpp"
#include "battle/combat/health.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "battle/stelvane/stelvane_move.hpp"
#include "battle/stelvane/stelvane_vizuv.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/resources/template_factory.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"

namespace stelvane {
namespace {

// A spell that only counts what the Stelvane asks of it.
class CountingMagic final : public MagicBase {
 public:
  bool ReleaseMagic() override {
    if (!IsInitialized()) return false;
    ++releases;
    return true;
  }
  void AddDamageBuff() override { ++damageBuffs; }
  void ResetState() override {
    MagicBase::ResetState();
    ++resets;
  }

  int releases = 0;
  int initializes = 0;
  int reinitializes = 0;
  int damageBuffs = 0;
  int resets = 0;

 protected:
  void Initialize(const MagicSetting&) override { ++initializes; }
  void Reinitialize(const MagicSetting&) override { ++reinitializes; }
};

// An ultimate skill of ten seconds' cooldown that does nothing else.
class QuietUltimate final : public UltimateSkillMagicBase {
 public:
  std::int32_t GetCoolDown() const override { return 10; }
};

constexpr int kCountingSpell = 71;
constexpr int kOtherCountingSpell = 72;
constexpr int kQuietUltimate = 73;

MagicSetting Spell(int id) {
  MagicSetting setting;
  setting.MagicId = id;
  return setting;
}

// The baked Stelvane in the game's own composition, on a battlefield of its own, moved by real touches and
// hit through real contacts. Two counting spells stand in the override folder under ids no real spell has.
class StelvaneTest : public ::testing::Test {
 protected:
  StelvaneTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-unit-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    for (int id : {kCountingSpell, kOtherCountingSpell, kQuietUltimate}) {
      const auto path = folder / "override" / "GamePlay" / "Magic" / ("Magic_" + std::to_string(id) + ".prefab");
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path) << (id == kQuietUltimate ? "components: {QuietUltimate: {}}\n"
                                                   : "components: {CountingMagic: {}}\n");
    }
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    HostOptions options;
    options.dataDir = folder / "data";
    options.contentDir = STELVANE_CONTENT_DIR;
    options.overrideDir = folder / "override";
    options.headless = true;
    options.fixedDelayFrames = 1;
    options.startGame = false;  // only this battlefield, with no screens over it
    host = std::make_unique<GameHost>(options, log);
    host->GetPresentation().Registry().Register<CountingMagic>("CountingMagic");
    host->GetPresentation().Registry().Register<QuietUltimate>("QuietUltimate");
    engine::Container& game = host->GetContainer();
    play = game.Resolve<GamePlaySystem>();
    camera = game.Resolve<engine::Camera>();
    field = host->GetScene().Find("GamePlayScene");
    bus = game.Resolve<engine::SignalBus>();
    bus->Subscribe<StelvaneReadyToDieSignal>(field->GetHandle(), [this](const StelvaneReadyToDieSignal&) { ++deaths; });
    bus->Subscribe<StelvaneRevivedSignal>(field->GetHandle(), [this](const StelvaneRevivedSignal&) { ++revivals; });
    bus->Subscribe<PlayerPressDownSignal>(field->GetHandle(), [this](const PlayerPressDownSignal&) { ++pressDowns; });
    bus->Subscribe<PlayerPressUpSignal>(field->GetHandle(), [this](const PlayerPressUpSignal&) { ++pressUps; });
    // The battlefield makes its Stelvane as it is set up, whether or not the game starts.
    for (int i = 0; i < 60 && !unit; ++i) {
      Frames(1);
      unit = dynamic_cast<Stelvane*>(play->Stelvane());
    }
  }
  ~StelvaneTest() override {
    host.reset();
    std::filesystem::remove_all(folder);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame(false);
  }
  /// The unit in play at `at`, with no spells to load.
  void InPlay(glm::vec3 at = {0, -4, 0}) {
    ASSERT_TRUE(unit) << (errors.empty() ? "no Stelvane" : errors.front());
    unit->Initialize({0, -3.3f, 0}, 0.646f);
    unit->EnterAndStartGame(StelvaneSetting{}, false, {});
    play->SetState(GamePlayState::GameStarted);
    Frames(40);  // the grow-in
    unit->GetTransform().SetLocalPosition(at);
    unit->SetInvincible(false);
    Frames(1);
  }
  /// A minion's body: a trigger on the enemies' layer that hurts the Stelvane's side.
  engine::GameObject* Enemy(glm::vec3 at) {
    engine::GameObject* object = host->GetScene().CreateObject("enemy", field);
    object->SetLayer(BattleLayers::Enemy);
    object->GetTransform().SetPosition(at);
    object->AddComponent<engine::CircleCollider>();
    object->AddComponent<Attacker>()->SetGroup(AttackableGroup::Enemy);
    return object;
  }
  glm::vec3 Body() const { return unit->GetTransform().Position() + glm::vec3(0, 0.24f, 0); }
  StelvaneVizuv& Vizuv() const { return *unit->GetComponent<StelvaneVizuv>(); }
  CountingMagic* Primary() const { return dynamic_cast<CountingMagic*>(Vizuv().PrimaryMagic()); }
  /// The screen point, in logical pixels, of a world point.
  glm::vec2 Screen(glm::vec2 world) const { return camera->WorldToScreen(world); }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  std::unique_ptr<GameHost> host;
  engine::GameObject* field = nullptr;
  engine::Camera* camera = nullptr;
  GamePlaySystem* play = nullptr;
  engine::SignalBus* bus = nullptr;
  Stelvane* unit = nullptr;
  int deaths = 0;
  int revivals = 0;
  int pressDowns = 0;
  int pressUps = 0;
};

TEST_F(StelvaneTest, ComesFromItsTemplateWithItsPartsWiredAndRisesToItsPlaceAtHome) {
  ASSERT_TRUE(unit) << (errors.empty() ? "no Stelvane" : errors.front());
  EXPECT_EQ(unit->GetGameObject().Layer(), BattleLayers::Stelvane);
  EXPECT_EQ(unit->GetGameObject().Tag(), "Player");
  ASSERT_TRUE(unit->Animation());
  unit->Initialize({0, -3.3f, 0}, 0.646f);
  EXPECT_NEAR(unit->GetTransform().LocalPosition().y, -9.6f - 0.05f * 19.2f, 1e-3) << "just below the screen";
  Frames(40);
  EXPECT_NEAR(unit->GetTransform().LocalPosition().y, -3.3f, 1e-4);
  EXPECT_NEAR(unit->GetTransform().LocalScale().x, 0.646f, 1e-6);
  EXPECT_NEAR(unit->StartPosition().y, -9.6f + 0.2f * 19.2f, 1e-3);
  EXPECT_TRUE(unit->Animation()->Skeleton()) << "the rig arrived";
  engine::GameObject* minion = Enemy(unit->GetTransform().Position());
  Frames(2);
  EXPECT_EQ(deaths, 0) << "at home the body touches nothing";
  host->GetScene().Destroy(minion);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StelvaneTest, AUnitMadeUnderAParentThatIsOffCanBeDrivenBeforeItWakes) {
  engine::GameObject* parent = host->GetScene().CreateObject("hidden", field);
  parent->SetActive(false);
  Stelvane* hidden = nullptr;
  host->GetContainer().Resolve<TemplateFactory>()->Create(
      "GamePlay/Stelvane.prefab", parent, [&](engine::GameObject* made) { hidden = made->GetComponent<Stelvane>(); });
  for (int i = 0; i < 30 && !hidden; ++i) Frames(1);
  ASSERT_TRUE(hidden);
  hidden->Initialize({0, -3.3f, 0}, 0.646f);
  hidden->EnterAndStartGame(StelvaneSetting{}, false, {});
  hidden->SetInvincible(false);
  EXPECT_TRUE(hidden->IsAttackable());
  hidden->ResetState();
  parent->SetActive(true);
  Frames(40);
  EXPECT_NEAR(hidden->GetTransform().LocalPosition().y, -3.3f, 1e-4);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StelvaneTest, AHitKillsOnceHoweverManyTouchAndTheClockCrawlsUntilTheDeathHasPlayed) {
  InPlay();
  Enemy(Body());
  Enemy(Body());
  Enemy(Body() + glm::vec3(0.1f, 0, 0));
  Frames(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(unit->IsStarted());
  EXPECT_FALSE(unit->IsShooting());
  EXPECT_FALSE(unit->IsDie()) << "dead only once the death has played";
  EXPECT_FLOAT_EQ(host->GetClock().TimeScale(), Stelvane::DyingTimeScale);
  EXPECT_EQ(unit->Animation()->CurrentAnimation(0), Stelvane::AnimationDie);

  unit->TakeDamage(5);  // a blast while the death plays
  unit->GetHealth().TakeDamage(5);
  Frames(60);
  EXPECT_EQ(deaths, 1);
  Frames(70);  // two seconds of real time in all
  EXPECT_TRUE(unit->IsDie());
  EXPECT_FLOAT_EQ(host->GetClock().TimeScale(), 1);
  EXPECT_EQ(deaths, 1);
}

TEST_F(StelvaneTest, TheShieldAndThePhaseEndProtectionDoNotSwitchEachOtherOff) {
  InPlay();
  unit->ActiveShield();
  unit->SetInvincible(true);  // the boss dies while the shield holds
  engine::GameObject* minion = Enemy(Body());
  Frames(2);
  unit->InactiveShield();  // the shield runs out during the phase's end
  Frames(2);
  EXPECT_EQ(deaths, 0) << "the phase's end still protects the unit";
  EXPECT_FALSE(unit->IsAttackable());
  unit->TakeDamage(1);
  EXPECT_EQ(deaths, 0);

  host->GetScene().Destroy(minion);
  Frames(1);
  unit->ActiveShield();
  unit->SetInvincible(false);  // the next phase starts while a shield holds
  EXPECT_FALSE(unit->IsAttackable()) << "the shield still holds";
  unit->TakeDamage(1);
  Enemy(Body());
  Frames(2);
  EXPECT_EQ(deaths, 0);

  unit->InactiveShield();  // the shield ends over the minion: caught at once, without waiting for a contact
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(host->GetClock().TimeScale(), Stelvane::DyingTimeScale);
}

TEST_F(StelvaneTest, ARevivedUnitRisesUntouchableAndPlaysOnWithoutItsHealthRefilled) {
  InPlay();
  unit->TakeDamage(1);
  Frames(130);
  ASSERT_TRUE(unit->IsDie());
  EXPECT_EQ(unit->GetHealth().CurrentHealth(), 0);

  unit->Revive();
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(unit->IsDie());
  EXPECT_FALSE(unit->IsAttackable());
  EXPECT_NEAR(unit->GetTransform().LocalPosition().y, unit->InitPosition().y, 1e-5);
  EXPECT_EQ(unit->Animation()->CurrentAnimation(0), Stelvane::AnimationIdle);
  Enemy(unit->StartPosition() + glm::vec3(0, 0.24f, 0));
  Frames(40);  // the rise to the post, through the minion
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(unit->IsStarted());
  EXPECT_TRUE(unit->IsShooting());
  EXPECT_NEAR(unit->GetTransform().LocalPosition().y, unit->StartPosition().y, 1e-4);
  EXPECT_EQ(unit->GetHealth().CurrentHealth(), 0);
}

TEST_F(StelvaneTest, WhatABattleLeftPendingComesToNothingOnceItIsLeft) {
  // A revive's rise cut short by leaving the battle: the unit does not start playing at home.
  InPlay();
  unit->TakeDamage(1);
  Frames(130);
  unit->Revive();
  Frames(5);
  unit->ResetState();
  Frames(60);
  EXPECT_FALSE(unit->IsShooting());
  EXPECT_FALSE(unit->IsStarted());
  EXPECT_TRUE(unit->IsAttackable()) << "hittable again, for the next battle";
  EXPECT_NEAR(unit->GetTransform().LocalPosition().y, unit->IdlePosition().y, 1e-4);
  EXPECT_NEAR(unit->GetTransform().LocalScale().x, 0.646f, 1e-6);

  // A death cut short: the clock is put back and the unit never turns dead at home.
  unit->EnterAndStartGame(StelvaneSetting{}, false, {});
  unit->GetHealth().Initialize(1);
  unit->TakeDamage(1);
  ASSERT_EQ(deaths, 2);
  unit->ResetState();
  EXPECT_FLOAT_EQ(host->GetClock().TimeScale(), 1);
  Frames(150);
  EXPECT_FALSE(unit->IsDie());
  EXPECT_FLOAT_EQ(host->GetClock().TimeScale(), 1);

  // The grow-in's completion never runs once the battle is left.
  int completions = 0;
  unit->EnterGame(StelvaneSetting{}, false, [&] { ++completions; });
  Frames(5);
  unit->ResetState();
  Frames(40);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(unit->GetTransform().LocalScale().x, 0.646f, 1e-6);
  unit->EnterGame(StelvaneSetting{}, false, [&] { ++completions; });
  Frames(40);
  EXPECT_EQ(completions, 1);
}

TEST_F(StelvaneTest, SlowsOfEachKindCountOnceAndMultiplyInTheOrderAdded) {
  InPlay();
  StelvaneSetting setting;
  setting.Speed = 10;
  unit->EnterGame(setting, false, {});
  unit->SlowDownSpeed(0.5f);
  unit->AddDebuff(StelvaneDebuffType::MinionSlow, 0.8f);
  EXPECT_FLOAT_EQ(unit->Speed(), 4);
  unit->SlowDownSpeed(0.1f);  // a second slow item keeps the first one's factor
  unit->AddDebuff(StelvaneDebuffType::MinionSlow, 0.2f);
  EXPECT_FLOAT_EQ(unit->Speed(), 4);
  EXPECT_EQ(unit->Debuffs().size(), 2u);
  unit->RemoveDebuff(StelvaneDebuffType::None);  // nothing of that kind: no change
  EXPECT_FLOAT_EQ(unit->Speed(), 4);

  // The end of a battle lifts the item slow with a recompute and drops the rest without one.
  unit->ResetState();
  EXPECT_TRUE(unit->Debuffs().empty());
  EXPECT_FLOAT_EQ(unit->Speed(), 8);
  unit->EnterGame(setting, false, {});
  EXPECT_FLOAT_EQ(unit->Speed(), 10);
}

TEST_F(StelvaneTest, FollowsAPointAboveTheFingerAtItsSpeedInsideTheField) {
  InPlay({0, -4, 0});
  const engine::RectF bounds = host->GetContainer().Resolve<BattlefieldSystem>()->StelvaneMoveBoundary();
  engine::Input& input = host->GetInput();

  input.Press(Screen({2, -2}));
  Frames(1);
  EXPECT_EQ(pressDowns, 1);
  // One frame of 1/60 s at speed 10 closes a sixth of the way to (2, -1.5).
  glm::vec3 at = unit->GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, 2.0f / 6, 1e-3);
  EXPECT_NEAR(at.y, -4 + 2.5f / 6, 1e-3);
  Frames(120);
  at = unit->GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, 2, 1e-3);
  EXPECT_NEAR(at.y, -1.5f, 1e-3);

  input.Move(Screen({50, -50}));  // far off the field: the nearest corner and no further
  Frames(200);
  at = unit->GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, bounds.Right(), 1e-3);
  EXPECT_NEAR(at.y, bounds.y, 1e-3);

  // A slowed unit closes less of the way each frame.
  input.Move(Screen({0, -3}));
  unit->SlowDownSpeed(0.5f);
  const glm::vec3 before = unit->GetTransform().LocalPosition();
  Frames(1);
  at = unit->GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, before.x + (0 - before.x) / 12, 1e-3);

  input.Release();
  Frames(1);
  EXPECT_EQ(pressUps, 1);
  const glm::vec3 rest = unit->GetTransform().LocalPosition();
  Frames(10);
  EXPECT_EQ(unit->GetTransform().LocalPosition(), rest);
}

TEST_F(StelvaneTest, StandsStillOutsideLivePlayAndAfterACancelledPressUntilTheNextOne) {
  InPlay({0, -4, 0});
  engine::Input& input = host->GetInput();
  struct Case {
    const char* name;
    GamePlayState state;
    bool moves;
  };
  const Case cases[] = {
      {"a start dialog", GamePlayState::GameInited, false}, {"paused", GamePlayState::GamePaused, false},
      {"a revive screen", GamePlayState::Revive, false},    {"the phase's end", GamePlayState::PhaseEnd, true},
      {"live play", GamePlayState::GameStarted, true},
  };
  for (const Case& c : cases) {
    unit->GetTransform().SetLocalPosition({0, -4, 0});
    play->SetState(c.state);
    input.Press(Screen({1, -4.5f}));
    Frames(10);
    EXPECT_EQ(unit->GetTransform().LocalPosition().x > 0.1f, c.moves) << c.name;
    input.Release();
    Frames(1);
  }

  // A dying unit is not started: it falls where it was hit.
  play->SetState(GamePlayState::GameStarted);
  unit->GetTransform().SetLocalPosition({0, -4, 0});
  unit->TakeDamage(1);
  input.Press(Screen({1, -4.5f}));
  Frames(10);
  EXPECT_FALSE(unit->IsStarted());
  EXPECT_NEAR(unit->GetTransform().LocalPosition().x, 0, 1e-6);
  input.Release();
  Frames(150);

  // A press cancelled while the finger stays down is not taken up again.
  unit->Revive();
  Frames(40);
  ASSERT_TRUE(unit->IsStarted());
  play->SetState(GamePlayState::GameStarted);  // the controller turned the death into game over
  unit->GetTransform().SetLocalPosition({0, -4, 0});
  input.Press(Screen({-2, -4.5f}));
  Frames(3);
  unit->CancelMove();
  const int ups = pressUps;
  const glm::vec3 held = unit->GetTransform().LocalPosition();
  EXPECT_LT(held.x, -0.1f);
  input.Move(Screen({-3, -4.5f}));
  Frames(10);
  EXPECT_EQ(unit->GetTransform().LocalPosition(), held);
  EXPECT_EQ(pressUps, ups) << "the cancel tells nobody";
  input.Release();
  Frames(1);
  input.Press(Screen({-3, -4.5f}));
  Frames(10);
  EXPECT_LT(unit->GetTransform().LocalPosition().x, held.x);
}

TEST_F(StelvaneTest, ShootsThePrimarySpellEveryFrameWhileShootingAndKeepsItForTheSameId) {
  InPlay();
  StelvaneSetting setting;
  setting.PrimaryMagicSetting = Spell(kCountingSpell);
  unit->EnterGame(setting, true, {});
  EXPECT_EQ(Vizuv().PrimaryMagic(), nullptr) << "a slot is empty until its spell has loaded";
  Frames(10);
  CountingMagic* spell = Primary();
  ASSERT_TRUE(spell) << (errors.empty() ? "no spell" : errors.front());
  EXPECT_EQ(spell->initializes, 1);
  EXPECT_EQ(spell->GetGameObject().Parent(), unit->GetGameObject().Find("primaryMagicPoint"));

  unit->StopShooting();
  const int before = spell->releases;
  Frames(5);
  EXPECT_EQ(spell->releases, before);
  unit->StartGame();
  Frames(6);
  EXPECT_EQ(spell->releases, before + 6);
  EXPECT_EQ(unit->Animation()->CurrentAnimation(Stelvane::OverlayTrack), Stelvane::AnimationCast);
  unit->StopShooting();
  Frames(40);  // the cast plays once, and the flight shows through again
  EXPECT_EQ(unit->Animation()->CurrentAnimation(Stelvane::OverlayTrack), "");
  unit->StartGame();

  unit->AddPrimaryMagicDamageBuff();
  unit->AddSecondaryMagicDamageBuff();  // an empty slot: nothing
  EXPECT_EQ(spell->damageBuffs, 1);

  // The next stage with the same spell: the same object, set up again in place.
  unit->ResetState();
  EXPECT_EQ(spell->resets, 1);
  EXPECT_FALSE(spell->IsInitialized());
  unit->EnterAndStartGame(setting, true, {});
  EXPECT_EQ(Primary(), spell);
  EXPECT_EQ(spell->reinitializes, 1);
  EXPECT_TRUE(spell->IsInitialized());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StelvaneTest, AnotherSpellReplacesTheOldOneAndOnlyTheLatestLoadOfASlotIsTaken) {
  InPlay();
  StelvaneSetting first;
  first.PrimaryMagicSetting = Spell(kCountingSpell);
  unit->EnterAndStartGame(first, true, {});
  Frames(10);
  Ref<CountingMagic> old(Primary());
  ASSERT_TRUE(old);

  StelvaneSetting second;
  second.PrimaryMagicSetting = Spell(kOtherCountingSpell);
  unit->EnterAndStartGame(second, true, {});
  EXPECT_EQ(Vizuv().PrimaryMagic(), nullptr) << "no shot of the slot until the new spell is set up";
  Frames(1);
  EXPECT_FALSE(old) << "the old spell is gone before the new one has loaded";
  Frames(10);
  ASSERT_TRUE(Primary());
  EXPECT_EQ(Primary()->MagicId(), kOtherCountingSpell);

  // Two quick changes: the answer to the first load arrives last or first, the second one wins either way.
  unit->EnterAndStartGame(first, true, {});
  unit->EnterAndStartGame(second, true, {});
  Frames(10);
  ASSERT_TRUE(Primary());
  EXPECT_EQ(Primary()->MagicId(), kOtherCountingSpell);
  Frames(1);  // the replaced ones are destroyed at the end of a frame
  EXPECT_EQ(unit->GetGameObject().Find("primaryMagicPoint")->ChildCount(), 1u) << "one spell under the point";
  // A stage without a secondary setting keeps the empty secondary slot as it was.
  EXPECT_EQ(Vizuv().SecondaryMagic(), nullptr);
}

TEST_F(StelvaneTest, ASpellThatCannotReadItsLevelIsLeftOutAndTheOtherSlotsPlayOn) {
  InPlay();
  StelvaneSetting setting;
  setting.PrimaryMagicSetting = Spell(2);  // the ice spike, with a level row that holds nothing
  setting.SecondaryMagicSetting = Spell(kCountingSpell);
  unit->EnterAndStartGame(setting, true, {});
  Frames(10);
  EXPECT_EQ(Vizuv().PrimaryMagic(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("spell 2"), std::string::npos) << errors[0];
  auto* secondary = dynamic_cast<CountingMagic*>(Vizuv().SecondaryMagic());
  ASSERT_TRUE(secondary);
  const int before = secondary->releases;
  Frames(3);
  EXPECT_EQ(secondary->releases, before + 3);
  EXPECT_EQ(unit->GetGameObject().Find("primaryMagicPoint")->ChildCount(), 0u) << "the broken spell is gone";
}

TEST_F(StelvaneTest, ARevivedUnitShowsItsChargedHaloOnlyWhenItsUltimateIsLoadedAndCooledDown) {
  InPlay();
  engine::GameObject* halo = unit->GetGameObject().Find("ultimateSkillReadyEff");
  ASSERT_TRUE(halo);
  auto dieAndRevive = [&] {
    unit->InactiveShield();  // the shield of the last revive
    unit->GetHealth().Initialize(1);
    unit->TakeDamage(1);
    EXPECT_FALSE(halo->ActiveSelf()) << "a death hides it";
    Frames(130);
    unit->Revive();
    const bool shown = halo->ActiveSelf();
    Frames(40);
    return shown;
  };
  EXPECT_FALSE(dieAndRevive()) << "no ultimate equipped";

  StelvaneSetting setting;
  setting.PrimaryMagicSetting = Spell(kCountingSpell);
  setting.UltimateSkillSetting = Spell(kQuietUltimate);
  unit->EnterAndStartGame(setting, true, {});
  Frames(10);
  ASSERT_TRUE(unit->UltimateSkill());
  ASSERT_TRUE(unit->UltimateSkill()->IsCoolingDown());
  EXPECT_FALSE(dieAndRevive()) << "still cooling down";

  unit->ChargeUltimateSkill(1);  // the charge item: a full charge
  Frames(1);
  ASSERT_FALSE(unit->UltimateSkill()->IsCoolingDown());
  EXPECT_TRUE(dieAndRevive());
}

// Not a rule but a look: the unit in battle with its shield and its charged halo, written to the build folder.
TEST_F(StelvaneTest, DrawsOnItsKiteInBattle) {
  InPlay({0, -5.5f, 0});
  engine::GameObject* backdrop = host->GetScene().CreateObject("backdrop", field);
  auto* renderer = backdrop->AddComponent<engine::SpriteRenderer>();
  renderer->SetImage("GamePlay/Backgrounds/Background_1.png");
  renderer->SetSortingLayer("Background");
  const std::filesystem::path build = std::filesystem::path(STELVANE_CONTENT_DIR).parent_path();
  unit->SetUltimateSkillReady(true);
  Frames(20);
  for (int i = 0; i < 3; ++i) host->Frame(true);
  host->Screenshot(build / "stelvane_battle.png");
  unit->ActiveShield();
  unit->SlowDownSpeed(0.5f);
  for (int i = 0; i < 3; ++i) host->Frame(true);
  host->Screenshot(build / "stelvane_battle_shielded.png");
  EXPECT_TRUE(std::filesystem::exists(build / "stelvane_battle_shielded.png"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
