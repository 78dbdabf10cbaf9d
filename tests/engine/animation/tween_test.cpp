/*
 * Checks a tween runner by the values it writes and the callbacks it fires, with time moved by
 * hand through Step and Run. A test usually makes its tweens, moves time, then reads transforms,
 * counters or the tween handle's state. Making a tween changes nothing yet: its first effect comes
 * with a later step, which is also where two tweens on the same property are settled. Kill and
 * Complete, in contrast, take effect inside the call. The shake test builds its own scene and
 * runner, because it has to choose the random seed.
 */
#include "tween_fixture.hpp"

#include "engine/core/handle.hpp"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine {
namespace {

using ::testing::FloatNear;

// Zero durations and zero delays could finish at once, yet the count stays 0 until a step. The
// first Step(0) runs the delayed call and the move, giving 2. The move made inside OnComplete is
// left for the second Step(0), which adds 10 and gives 12.
TEST_F(TweenFixture, NeverRunsOrCompletesInsideTheStartingCall) {
  Transform& t = Make();
  int completed = 0;
  tweens.DelayedCall(t.GetHandle(), 0, [&] { ++completed; });
  tweens.MoveLocal(t, {5, 0, 0}, 0).OnComplete([&] {
    ++completed;
    // A tween made from a callback waits for the next step too.
    tweens.MoveLocal(t, {9, 0, 0}, 0).OnComplete([&] { completed += 10; });
  });
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(t.LocalPosition().x, 0);
  Step(0);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(t.LocalPosition().x, 5);
  Step(0);
  EXPECT_EQ(completed, 12);
  EXPECT_EQ(t.LocalPosition().x, 9);
}

// Quadratic out is 1 - (1 - p)^2, so at p = 0.5 it gives 0.75 and x is 2 + 10 * 0.75 = 9.5. The
// extra second after the end shows that completion and kill are reported once and that the
// finished tween leaves the runner.
TEST_F(TweenFixture, MovesWithTheDefaultQuadraticOutAndCompletesOnce) {
  Transform& t = Make();
  t.SetLocalPosition({2, 0, 0});
  int completed = 0, killed = 0;
  Tween tween = tweens.MoveLocal(t, {12, 0, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Run(0.5);
  EXPECT_THAT(t.LocalPosition().x, FloatNear(2 + 10 * 0.75f, 1e-4));
  EXPECT_TRUE(tween.IsActive());
  Run(0.5);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 12);
  Run(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenFixture, WorldMoveAndSingleAxesLeaveTheOtherAxesAlone) {
  GameObject* parent = scene.CreateObject("parent");
  parent->GetTransform().SetLocalPosition({100, 0, 0});
  Transform& t = scene.CreateObject("child", parent)->GetTransform();
  t.SetLocalPosition({0, 3, 0});
  // The parent stands at x = 100, so the world target of 110 means a local x of 10. The second
  // tween writes local y on the same transform, and neither may overwrite the other's axis.
  tweens.MoveX(t, 110, 1).SetEase(Ease::Linear);
  tweens.MoveLocalY(t, 5, 1).SetEase(Ease::Linear);
  Run(1);
  EXPECT_FLOAT_EQ(t.Position().x, 110);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 5);  // a different axis does not conflict
}

TEST_F(TweenFixture, TheLaterTweenOnAPropertyWins) {
  Transform& t = Make();
  int firstCompleted = 0, firstKilled = 0;
  Tween first = tweens.Scale(t, 2, 1).OnComplete([&] { ++firstCompleted; }).OnKill([&] { ++firstKilled; });
  tweens.MoveLocal(t, {1, 1, 0}, 1);
  Run(0.5);
  Tween second = tweens.Scale(t, 3, 1).SetEase(Ease::Linear);
  EXPECT_TRUE(first.IsActive());  // it goes at the next step
  // From a scale of 1, half a second of quadratic out reaches 1 + 0.75 = 1.75, where linear would
  // reach 1.5. The value is read before the next step, while the first tween is still the one that
  // set it.
  const float reached = t.LocalScale().x;
  Run(1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(firstCompleted, 0);
  EXPECT_EQ(firstKilled, 1);
  EXPECT_FALSE(second.IsActive());
  EXPECT_FLOAT_EQ(t.LocalScale().x, 3);
  EXPECT_GT(reached, 1.5f);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);  // the other property ran on
}

// Neither tween has been stepped when they come to conflict, so creation order decides. The
// overlap on x is enough to end the first tween, although the second one also covers y and z. Half
// of the way to 7 is 3.5.
TEST_F(TweenFixture, TheLaterWinsAlsoWhenMadeInTheSameCall) {
  Transform& t = Make();
  Tween a = tweens.MoveLocalX(t, 5, 1);
  Tween b = tweens.MoveLocal(t, {0, 7, 0}, 1).SetEase(Ease::Linear);  // covers x as well
  Step(0.5);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 3.5f);
}

// The death of the owner runs neither OnComplete nor OnKill, which is why both add to the same
// counter and it must stay 0. The handles turn inactive without another step, and the later run
// shows that the runner drops the entries too.
TEST_F(TweenFixture, IsDroppedSilentlyWithItsOwner) {
  GameObject* object = scene.CreateObject("doomed");
  int calls = 0;
  Tween tween = tweens.Scale(object->GetTransform(), 2, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Lifetime screen(scene.Slots());
  Tween delayed = tweens.DelayedCall(screen.GetHandle(), 0.1f, [&] { ++calls; });
  Step(0.05);
  scene.Destroy(object);
  scene.FlushDestroyed();
  screen.End();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  Run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenFixture, ATargetThatDiesKillsATweenOwnedByAnotherLife) {
  GameObject* object = scene.CreateObject("coin");
  // This owner outlives the target, and that makes the difference from losing the owner: the tween
  // is killed at the next step and OnKill does run. The local variable hides the fixture's member
  // of the same name.
  Lifetime owner(scene.Slots());
  int killed = 0;
  tweens.MoveLocal(object->GetTransform(), {1, 0, 0}, 1).SetOwner(owner.GetHandle()).OnKill([&] { ++killed; });
  Step(0.1);
  scene.Destroy(object);
  scene.FlushDestroyed();
  Step(0.1);
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenFixture, ARenewedPooledObjectLosesItsOldTweens) {
  GameObject* object = scene.CreateObject("pooled");
  int completed = 0;
  tweens.Scale(object->GetTransform(), 2, 0.5f).OnComplete([&] { ++completed; });
  Step(0.1);
  // The object itself stays in place and can still be written to, so a tween that held on to it
  // would reach scale 2 by 0.5 s and complete. Renewing must therefore cut the tie between the
  // object and tweens made before.
  scene.Renew(*object);
  Run(1);
  EXPECT_EQ(completed, 0);
  EXPECT_LT(object->GetTransform().LocalScale().x, 2);
}

TEST_F(TweenFixture, RunsOnInactiveObjects) {
  GameObject* object = scene.CreateObject("hidden");
  object->SetActive(false);
  tweens.Scale(object->GetTransform(), 4, 0.5f);
  Run(0.5);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 4);
}

TEST_F(TweenFixture, UnscaledTweensRunAtTimeScaleZero) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  Tween scaled = tweens.MoveLocalX(a, 1, 1).SetEase(Ease::Linear);
  tweens.MoveLocalX(b, 1, 1).SetEase(Ease::Linear).SetUnscaled();
  // 32 steps of 1/64 s make 0.5 s of unscaled time while scaled time stands still. The linear
  // tween on b is therefore halfway, and the one on a has not moved but is still active.
  for (int i = 0; i < 32; ++i) Step(0, 1.0 / 64);
  EXPECT_EQ(a.LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 0.5f);
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenFixture, StaleAndEmptyHandlesAreHarmless) {
  Transform& t = Make();
  int completed = 0, killed = 0;
  Tween tween = tweens.Scale(t, 2, 0.1f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Run(0.2);
  Tween stale = tween;
  stale.Kill();
  stale.Complete();
  // The setters still return something to chain on when the tween is gone, but must not attach
  // this callback or start the tween again. If they did, completed would grow by 100.
  stale.SetLoops(3).SetDelay(1).OnComplete([&] { completed += 100; });
  EXPECT_FALSE(stale.IsActive());
  EXPECT_FALSE(stale.IsPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);

  Tween none;
  none.Kill(true);
  none.Pause();
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Duration(), 0);

  // A killed tween's handle stays harmless after its slot in the runner is reused.
  Tween killedEarly = tweens.Scale(t, 5, 1);
  killedEarly.Kill();
  killedEarly.Kill();
  tweens.Scale(t, 3, 0.1f);
  Step(0.2);
  // The scale tween to 3 has finished by now. If this handle still reached a tween, Complete would
  // jump the scale to 5.
  killedEarly.Complete();
  EXPECT_FLOAT_EQ(t.LocalScale().x, 3);
}

TEST_F(TweenFixture, AHandleOutlivingItsRunnerIsHarmless) {
  Tween survivor;
  {
    TweenRunner shortLived(log, random);
    // The owner is the fixture's and stays alive, so it is the end of the runner alone that makes
    // the handle inactive. The handle must notice this without touching the destroyed runner.
    survivor = shortLived.DelayedCall(owner.GetHandle(), 1, [] {});
    EXPECT_TRUE(survivor.IsActive());
  }
  survivor.Kill(true);
  EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenFixture, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  std::string journal;
  Tween ka = tweens.MoveLocalX(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { journal += "a-done "; });
  ka.OnKill([&] { journal += "a-kill "; });
  Tween kb =
      tweens.MoveLocalX(b, 10, 1).OnComplete([&] { journal += "b-done "; }).OnKill([&] { journal += "b-kill "; });
  Run(0.25);
  ka.Kill();
  kb.Complete();
  // No step lies between the calls and this check, so the callbacks ran inside Kill and Complete.
  // Kill leaves out OnComplete and keeps x at 2.5, a quarter of 10; Complete writes the end value,
  // then runs OnComplete before OnKill.
  EXPECT_EQ(journal, "a-kill b-done b-kill ");
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 10);
}

TEST_F(TweenFixture, KillTweensOfReachesIntoSequences) {
  Transform& t = Make();
  Transform& other = Make("other");
  Sequence sequence = tweens.CreateSequence(other.GetHandle());
  Tween inside = tweens.Scale(t, 2, 1);
  sequence.Append(inside).Append(tweens.Scale(other, 2, 1));
  Tween alone = tweens.MoveLocalX(t, 4, 1);
  Tween untouched = tweens.MoveLocalX(other, 4, 1);
  Run(0.5);
  // With true as the second argument the tweens go to their end values instead of stopping in
  // place, so at 0.5 s the scale is already 2 and x is 4. The sequence belongs to the other object
  // and lives on without its first part.
  tweens.KillTweensOf(t.GetHandle(), true);
  EXPECT_FALSE(inside.IsActive());
  EXPECT_FALSE(alone.IsActive());
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_TRUE(untouched.IsActive());
  EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 4);
}

TEST_F(TweenFixture, DelaysWaitAndTakeTheStartValueWhenTheyEnd) {
  Transform& t = Make();
  Tween tween = tweens.MoveLocalX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25);
  t.SetLocalPosition({6, 0, 0});  // moved meanwhile: the tween starts from here
  Run(0.25);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 6);
  Run(0.5);
  // The start value is read when the delay is over, so the tween goes from 6 to 10 and is at 6 + 4
  // * 0.5 = 8 halfway. A start taken at creation would be 0 and give 5.
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 8);
  Run(0.5);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 10);
  EXPECT_FALSE(tween.IsActive());
}

// One row of the loop table: the loop count, where -1 means endless, how the loops follow each
// other, the seconds to run, and the value expected then. One loop lasts 1 s and goes from 0 to 1.
struct LoopCase {
  int loops;
  LoopType type;
  double at;
  float expected;
};

class LoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// Yoyo turns back on every second loop: at 1.25 s it is a quarter into the way back, so 0.75. Two
// loops therefore end at 0 and three at 1. At 7.25 s, seven loops are done and the eighth runs
// backwards, giving 0.75 again, while Restart gives 0.25.
TEST_P(LoopTest, PlaysItsLoops) {
  const LoopCase& c = GetParam();
  // The start of -1 lies outside the range of the tween, so a setter that was not called cannot
  // pass for a correct value.
  float value = -1;
  tweens.Value<float>(owner.GetHandle(), 0, 1, 1, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type);
  Run(c.at);
  EXPECT_THAT(value, FloatNear(c.expected, 1e-4)) << "at " << c.at;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{2, LoopType::Yoyo, 0.5, 0.5f}, LoopCase{2, LoopType::Yoyo, 1.25, 0.75f},
                      LoopCase{2, LoopType::Yoyo, 3, 0}, LoopCase{3, LoopType::Yoyo, 3, 1},
                      LoopCase{2, LoopType::Restart, 1.25, 0.25f}, LoopCase{2, LoopType::Restart, 5, 1},
                      LoopCase{-1, LoopType::Yoyo, 7.25, 0.75f}, LoopCase{-1, LoopType::Restart, 7.25, 0.25f}));

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
  Transform& t = Make();
  int completed = 0;
  // Beyond makes -360 a full turn; by the shortest way it would be no turn at all. After 2.25
  // loops the angle is a quarter of -360, which is -90.
  Tween spin = tweens.RotateLocal(t, -360, 1, RotateMode::Beyond).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
    ++completed;
  });
  Run(2.25);
  EXPECT_THAT(t.LocalRotation(), FloatNear(-90, 1e-3));
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(spin.IsPlaying());
  spin.Pause();
  Run(0.25);
  EXPECT_THAT(t.LocalRotation(), FloatNear(-90, 1e-3));
  EXPECT_FALSE(spin.IsPlaying());
  EXPECT_TRUE(spin.IsActive());
}

// From 170 to -170 the shortest way is 20 degrees forward through 180, so halfway is 180. Beyond
// takes the numbers as they stand, 340 degrees back, so halfway is 170 - 170 = 0.
TEST_F(TweenFixture, RotatesTheShortestWayUnlessToldOtherwise) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  a.SetLocalRotation(170);
  b.SetLocalRotation(170);
  tweens.RotateLocal(a, -170, 1).SetEase(Ease::Linear);
  tweens.RotateLocal(b, -170, 1, RotateMode::Beyond).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_THAT(a.LocalRotation(), FloatNear(180, 1e-3));
  EXPECT_THAT(b.LocalRotation(), FloatNear(0, 1e-3));
}

TEST_F(TweenFixture, PunchesSpringBackToWhereTheyStarted) {
  Transform& t = Make();
  t.SetLocalScale({0.6f, 0.6f, 1});
  t.SetLocalPosition({1, 2, 0});
  // Both extremes are sampled in OnUpdate, so they hold values from whole frames. The starts of 0
  // and 10 lie outside what the swings reach and are replaced by the first sample.
  float peak = 0, low = 10;
  tweens.PunchScale(t, {0.06f, 0.06f, 0.1f}, 0.1f, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
    peak = std::max(peak, t.LocalScale().x);
  });
  tweens.PunchPosition(t, {1, 0, 0}, 1, 10, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    low = std::min(low, t.LocalPosition().x);
  });
  Run(1);
  EXPECT_THAT(peak, FloatNear(0.66f, 1e-3));  // one swing out to the full punch
  EXPECT_LT(low, 1);                          // the swings behind the start
  EXPECT_GT(low, 0.5f);                       // shrunk by the elasticity
  EXPECT_FLOAT_EQ(t.LocalScale().x, 0.6f);
  EXPECT_FLOAT_EQ(t.LocalScale().z, 1);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 2);
}

TEST_F(TweenFixture, ShakesStayWithinTheirStrengthRepeatForASeedAndEndAtTheStart) {
  // Log, clock, scene, random source and runner are made anew for each call, so the seed is the
  // one thing that can make two paths differ. The path holds one position per frame.
  auto shake = [](std::uint64_t seed) {
    Log log;
    FrameClock clock;
    Scene scene(log, clock);
    Random random(seed);
    TweenRunner runner(log, random);
    Transform& t = scene.CreateObject("hp")->GetTransform();
    t.SetLocalPosition({3, 3, 1});
    std::vector<glm::vec3> path;
    float furthest = 0;
    runner.ShakePosition(t, 1, glm::vec3(5), 10, 90).SetEase(Ease::Linear).OnUpdate([&] {
      path.push_back(t.LocalPosition());
      furthest = std::max(furthest, glm::length(glm::vec2(t.LocalPosition()) - glm::vec2(3, 3)));
    });
    for (int i = 0; i < 64; ++i) runner.Step(1.0 / 64, 1.0 / 64);
    EXPECT_LE(furthest, 5.001f);
    EXPECT_GT(furthest, 1.0f);
    // The comparison is exact, so the shake has to put back the start value itself and not a sum
    // of offsets that nearly cancel out.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(3, 3, 1));
    return path;
  };
  EXPECT_EQ(shake(11), shake(11));
  EXPECT_NE(shake(11), shake(12));
}

TEST_F(TweenFixture, FadesAndTweensAnyPropertyThroughAccessors) {
  Transform& t = Make();
  float alpha = 1;
  glm::vec2 anchored{0, -120};
  tweens.Fade(t.GetHandle(), [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f).SetEase(Ease::Linear);
  // The ease is left at its default here, so the value is checked at the end and not halfway. Both
  // tweens hang on the same handle but change different properties, and so run side by side.
  tweens.To<glm::vec2>(
      t.GetHandle(), "anchored", [&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, {0, 120}, 0.5f);
  Run(0.25);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  Run(0.25);
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_FLOAT_EQ(anchored.y, 120);
}

TEST_F(TweenFixture, AThrowingCallbackIsLoggedAndEndsOnlyThatCall) {
  Transform& t = Make();
  int updates = 0;
  bool completed = false, laterRan = false;
  tweens.MoveLocalX(t, 1, 0.25f)
      .OnUpdate([&] {
        ++updates;
        throw std::runtime_error("broken update");
      })
      .OnComplete([&] {
        completed = true;
        throw std::runtime_error("broken completion");
      });
  tweens.DelayedCall(t.GetHandle(), 0.25f, [&] { laterRan = true; });
  Run(0.25);
  // 0.25 s in frames of 1/64 s is 16 updates. Each one throws and logs a line, and the tween still
  // goes on to its end. The completion adds the 17th line and, since it follows the last update,
  // the final one.
  EXPECT_EQ(updates, 16);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(laterRan);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
  ASSERT_EQ(errors.size(), 17u);
  EXPECT_THAT(errors.back(), ::testing::HasSubstr("broken completion"));
}

TEST_F(TweenFixture, ACallbackMayKillItsOwnTweenOrClearTheRunner) {
  Transform& t = Make();
  Tween self;
  int kills = 0;
  // The callback captures self by reference, so it sees the handle assigned here by the time the
  // first step runs it. The other tween empties the runner while that runner is going through its
  // tweens, and the second step then has to cope with what is left.
  self = tweens.MoveLocalX(t, 1, 1).OnUpdate([&] { self.Kill(); }).OnKill([&] { ++kills; });
  tweens.Scale(t, 2, 1).OnUpdate([&] { tweens.Clear(); });
  Step(0.1);
  Step(0.1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

}  // namespace
}  // namespace engine
