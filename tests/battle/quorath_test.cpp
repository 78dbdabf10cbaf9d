/*
 * Steps a boss through its states: hidden idle, flight to its post, roaming, death in slow motion,
 * revival and the end of a phase. After a call such as StartAction or Revive the tests step a
 * frame before they read the state. Flights, the death and the scale punch take time, so checks
 * stand just before and just after the expected end. Handlers tied to the boss object count its
 * signals, and the clock's time scale shows whether slow motion is on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/units_fixture.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/object_context.hpp"

namespace stelvane {
namespace {

constexpr const char* kQuorath = R"(
components:
  AttackableTarget: {group: None}
  Health: {}
  Quorath: {}
  QuorathInstaller: {}
children:
  pictureRoot:
    children:
      picture: {components: {SpriteRenderer: {}}}
  light: {components: {SpriteRenderer: {}}}
)";

class QuorathTest : public UnitsFixture {
 protected:
  QuorathTest() {
    library.Add("GamePlay/Quorath.prefab", kQuorath);
    Start();
    object = instantiator.Instantiate("GamePlay/Quorath.prefab", nullptr, &container);
    quorath = object->GetComponent<Quorath>();
    setting.QuorathId = 1;
    setting.Hp = 100;
    setting.MoveSpeed = 1;
    setting.Position = {0, 9.6f * 1.4f, 0};  // viewport (0.5, 1.2): above the screen
    setting.Scale = {0.6f, 0.6f, 1};
    // Left, bottom, width and height: x runs from -3 to 3 and y from 2 to 6, so the post at y =
    // 4.8 lies inside.
    setting.MoveBoundary = {-3, 2, 6, 4};
    quorath->Initialize(setting);
    bus->Subscribe<QuorathKilledSignal>(object->GetHandle(), [this](const QuorathKilledSignal&) { ++killed; });
    bus->Subscribe<QuorathKilledFinishedSignal>(object->GetHandle(),
                                                [this](const QuorathKilledFinishedSignal&) { ++finished; });
    bus->Subscribe<QuorathUpgradeTrainingLevelSignal>(object->GetHandle(),
                                                      [this](const QuorathUpgradeTrainingLevelSignal&) { ++upgrades; });
    Frame();
  }

  // The state manager is resolved from the container of the boss's own object context and not from
  // the fixture's.
  QuorathStateManager& Manager() {
    return *object->GetComponent<engine::ObjectContext>()->GetContainer().Resolve<QuorathStateManager>();
  }
  QuorathState State() { return Manager().CurrentState(); }
  // Where the fly-in ends, 8.64 units below the start at y = 13.44.
  glm::vec3 Post() const { return {0, 4.8f, 0}; }
  float DistanceToPost() const { return glm::distance(quorath->CachedTransform().Position(), Post()); }
  // Far above the 100 hit points of the setting, so one call is lethal whatever hits came before.
  void Kill() { quorath->GetHealth().TakeDamage(1000); }
  void EndPhase(bool last) {
    StagePhaseInfo phase;
    phase.IsLast = last;
    // The signal points at a local phase, so handlers may use it only while Fire runs.
    bus->Fire(StagePhaseEndSignal{1, nullptr, &phase});
  }

  engine::GameObject* object = nullptr;
  Quorath* quorath = nullptr;
  QuorathSetting setting;
  int killed = 0, finished = 0, upgrades = 0;
};

TEST_F(QuorathTest, StartsIdleAndHidden) {
  EXPECT_EQ(State(), QuorathState::Idle);
  EXPECT_FALSE(quorath->PictureRoot()->ActiveSelf());
  EXPECT_FALSE(quorath->IsAttackable());
  EXPECT_FALSE(quorath->GetHealth().IsInitialized());
}

TEST_F(QuorathTest, FliesInOutOfReachThenRoamsInsideItsBox) {
  quorath->StartActionImmediately();
  Frame();
  EXPECT_EQ(State(), QuorathState::Attack);
  EXPECT_TRUE(quorath->IsAttackable());
  EXPECT_FALSE(quorath->GetHealth().IsEnabled()) << "unhittable on the way to the post";
  Run(1.0);
  EXPECT_FALSE(quorath->GetHealth().IsEnabled());
  // The fly-in ends between 1.0 and 1.3 s, and arriving is what makes the health hittable.
  Run(0.3);
  EXPECT_TRUE(quorath->GetHealth().IsEnabled());
  for (int i = 0; i < 200; ++i) {
    Frame();
    const glm::vec3 at = quorath->CachedTransform().Position();
    // The first leg starts at the post, above the box; every point after lies on the way into the box or in it.
    EXPECT_GE(at.x, -3.001f);
    EXPECT_LE(at.x, 3.001f);
    EXPECT_GE(at.y, 1.999f);
    EXPECT_LE(at.y, 6.001f);
  }
}

TEST_F(QuorathTest, EnteringAtThePostRoamsAtOnceWithItsHealthAsItWas) {
  quorath->PrepareDialogue();
  Frame();
  EXPECT_EQ(State(), QuorathState::Dialogue);
  Run(1.5);
  EXPECT_LT(DistanceToPost(), 0.01f);
  // The dialogue has already brought the boss to its post, so no flight is left to switch the
  // health off.
  quorath->StartAction();
  Frame();
  EXPECT_EQ(State(), QuorathState::Attack);
  EXPECT_TRUE(quorath->GetHealth().IsEnabled());
  Frame();
  EXPECT_GT(DistanceToPost(), 0.0f) << "already roaming";
}

TEST_F(QuorathTest, ALegTakesItsLengthOverTheSpeed) {
  quorath->StartActionImmediately();
  // Lets the fly-in end first. It covers 8.64 units in little more than a second and would break
  // the speed limit checked below.
  Run(1.5);
  // Whatever the legs, the boss never travels faster than its speed of 1 unit a second.
  glm::vec3 last = quorath->CachedTransform().Position();
  for (int i = 0; i < 100; ++i) {
    Frame();
    const glm::vec3 now = quorath->CachedTransform().Position();
    // A frame of 0.05 s at 1 unit a second allows 0.05. A turn inside a frame only shortens the
    // straight distance, and 1e-4 absorbs float rounding.
    EXPECT_LE(glm::distance(now, last), 0.05f + 1e-4f);
    last = now;
  }
}

TEST_F(QuorathTest, DiesInSlowMotionThenWaitsForThePhaseEnd) {
  quorath->StartActionImmediately();
  Run(1.5);
  Kill();
  EXPECT_EQ(killed, 1);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.1f);
  EXPECT_FALSE(quorath->IsMove());
  Kill();  // a further hit below 1 starts nothing new
  EXPECT_EQ(killed, 1);
  // The death lasts about 2 s of the run although the time scale is 0.1: it is unfinished at 1.9
  // and over at 2.1. Only then does the boss count as dead and the time scale return to 1.
  Run(1.9);
  EXPECT_FALSE(quorath->IsDie());
  Run(0.2);
  EXPECT_TRUE(quorath->IsDie());
  EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
  EXPECT_EQ(finished, 1);
  Frame();
  EXPECT_EQ(State(), QuorathState::End);

  EndPhase(false);
  // Long enough for the dead boss to fly back to its start above the screen and be hidden there.
  Run(0.6);
  EXPECT_NEAR(glm::distance(quorath->CachedTransform().Position(), setting.Position), 0, 1e-3f);
  EXPECT_FALSE(quorath->PictureRoot()->ActiveSelf());
  EXPECT_EQ(State(), QuorathState::End) << "stays dead through a minion-only phase";
}

TEST_F(QuorathTest, ARevivedBossComesBackThroughIdle) {
  quorath->StartActionImmediately();
  Run(1.5);
  Kill();
  Run(2.1);
  Frame();
  ASSERT_EQ(State(), QuorathState::End);
  EndPhase(false);
  // One frame of the flight back, so that Revive cuts into it.
  Frame();
  quorath->Revive();
  Frame();
  EXPECT_EQ(State(), QuorathState::Idle);
  EXPECT_FALSE(quorath->IsAttackable());
  // Coming back takes two steps, End to Idle and then Idle to Attack, with no further StartAction.
  Frame();
  EXPECT_EQ(State(), QuorathState::Attack);
  EXPECT_TRUE(quorath->IsAttackable());
  Run(0.5);
  EXPECT_TRUE(quorath->PictureRoot()->ActiveSelf()) << "the interrupted fly-back never hides it";
}

TEST_F(QuorathTest, AfterTheLastPhaseTheDeadBossStaysWhereItDied) {
  quorath->StartActionImmediately();
  Run(1.5);
  Kill();
  Run(2.2);
  const glm::vec3 at = quorath->CachedTransform().Position();
  EndPhase(true);
  Run(1);
  // No tolerance is needed: a boss that nothing moves keeps exactly the same floats.
  EXPECT_EQ(quorath->CachedTransform().Position(), at);
  EXPECT_TRUE(quorath->PictureRoot()->ActiveSelf());
}

TEST_F(QuorathTest, ATrainingBossLevelsUpInsteadOfDying) {
  setting.IsTraining = true;
  // Initialize ran with the ordinary setting, so the training flag has to arrive through
  // UpdateSetting.
  quorath->UpdateSetting(setting);
  quorath->StartAction();
  Run(1.5);
  Kill();
  Kill();
  // Each lethal blow counts as its own upgrade, and neither starts the slow motion or stops the
  // roaming.
  EXPECT_EQ(upgrades, 2);
  EXPECT_EQ(killed, 0);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
  Run(3);
  EXPECT_TRUE(quorath->IsMove());
  EXPECT_EQ(State(), QuorathState::Attack);
}

TEST_F(QuorathTest, HitsPunchFromTheBaseScaleEachTime) {
  quorath->StartActionImmediately();
  Run(1.5);
  for (int i = 0; i < 4; ++i) {
    quorath->GetHealth().TakeDamage(1);
    // The hits come 0.02 s apart, each while the last punch still plays. A punch that started from
    // the current scale would drift away from 0.6.
    Frame(0.02);
  }
  Run(0.3);
  EXPECT_NEAR(quorath->CachedTransform().LocalScale().x, 0.6f, 1e-4f);
  quorath->GetHealth().Heal(3);  // a heal does not punch
  Frame(0.02);
  EXPECT_NEAR(quorath->CachedTransform().LocalScale().x, 0.6f, 1e-4f);
}

TEST_F(QuorathTest, DestroyingTheBossLeavesItsStateAndItsDeathUnfinished) {
  quorath->StartActionImmediately();
  Run(1.5);
  Kill();
  // The boss vanishes in the middle of its two-second death. What waits for that death must stop
  // without a finished signal or a logged error.
  scene.Destroy(object);
  Run(3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
