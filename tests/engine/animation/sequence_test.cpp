/*
 * Checks how sequences lay tweens, pauses and callbacks on one timeline, and how they loop, nest,
 * ease, refuse parts and die. The tests build a sequence from the fixture's tween system, move
 * time on with Run or Step, and compare the animated values and callback journals with the
 * expected moments. Times add up across the calls within a test, so changing one Run shifts every
 * later check.
 */
#include "tween_fixture.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::FloatNear;

// The timeline: scale from 0 to 1, the joined move from 0 to 0.5, the inserted value from 0.25 to
// 0.75, a pause up to 1.5, the callback at 1.5, and the last move from 1.5 to 2. Insert does not
// shift what is appended after it.
TEST_F(TweenFixture, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  float c = -1;
  std::string journal;
  Sequence sequence = tweens.CreateSequence(owner.GetHandle());
  sequence.Append(tweens.Scale(a, 2, 1).SetEase(Ease::Linear))
      .Join(tweens.MoveLocalX(b, 4, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { journal += "call "; })
      .Insert(0.25f, tweens.Value<float>(owner.GetHandle(), 0, 1, 0.5f, [&](float v) { c = v; }).SetEase(Ease::Linear))
      .Append(tweens.MoveLocalX(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { journal += "last "; }));
  sequence.OnComplete([&] { journal += "done "; });
  EXPECT_FLOAT_EQ(sequence.Duration(), 2);
  EXPECT_EQ(tweens.Count(), 1u);  // the parts live inside it

  // At 0.5 the inserted value has run for 0.25 of its 0.5 s, which gives 0.5, while the joined
  // move has just ended.
  Run(0.5);
  EXPECT_FLOAT_EQ(a.LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 4);
  EXPECT_FLOAT_EQ(c, 0.5f);
  // Now at 1.375, inside the pause and short of the callback at 1.5.
  Run(0.875);
  EXPECT_EQ(journal, "");
  EXPECT_FLOAT_EQ(c, 1);
  // At 1.625 the last move is 0.125 s into its 0.5 s, a quarter of the way.
  Run(0.25);
  EXPECT_EQ(journal, "call ");
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.25f);
  Run(0.375);
  // On the final step the part's own completion comes before the sequence's.
  EXPECT_EQ(journal, "call last done ");
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenFixture, ALoopedSequenceReplaysItsPartsAndKeepsTheirOrder) {
  // Fade in then out, three times: both fades share the property, and the later part must not kill the
  // earlier one of the same sequence.
  float alpha = 0;
  Transform& t = Make();
  auto get = [&] { return alpha; };
  auto set = [&](float v) { alpha = v; };
  int completed = 0, calls = 0;
  Sequence flicker = tweens.CreateSequence(t.GetHandle());
  // No ease is set, and the default has covered 0.75 of the way at half time. So alpha reads 0.75
  // midway through the fade in and 0.25 midway through the fade out.
  flicker.Append(tweens.Fade(t.GetHandle(), get, set, 1, 0.5f))
      .Append(tweens.Fade(t.GetHandle(), get, set, 0, 0.5f))
      .InsertCallback(0, [&] { ++calls; })
      .SetLoops(3)
      .OnComplete([&] { ++completed; });
  Run(0.25);
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  Run(0.5);
  EXPECT_FLOAT_EQ(alpha, 0.25f);
  Run(0.5);
  EXPECT_FLOAT_EQ(alpha, 0.75f);  // the second loop starts from the first fade's start again
  EXPECT_EQ(calls, 2);
  // 1.25 s have passed; this stops one step of 1/64 s short of the full 3 s, so completion is
  // pinned to the very last step.
  Run(1.75 - 1.0 / 64);
  EXPECT_EQ(completed, 0);
  Run(1.0 / 64);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenFixture, AYoyoSequencePlaysBackwardsAndRunsCallbacksOnlyGoingForward) {
  float value = -1;
  int calls = 0;
  Sequence sequence = tweens.CreateSequence(owner.GetHandle());
  sequence.Append(tweens.Value<float>(owner.GetHandle(), 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { ++calls; })
      .SetLoops(2, LoopType::Yoyo);
  // A quarter second into the way back, the value has fallen from 1 to 0.75. The rest of the way
  // back crosses the callback's time at 0.5 again, without a second call.
  Run(1.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
  Run(0.75);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenFixture, SequencesNestWaitAndEaseTheirTimeline) {
  Transform& t = Make();
  Sequence inner = tweens.CreateSequence(owner.GetHandle());
  inner.Append(tweens.MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(tweens.MoveLocalX(t, 0, 0.5f).SetEase(Ease::Linear));
  Sequence outer = tweens.CreateSequence(owner.GetHandle());
  outer.AppendInterval(0.25f).Append(inner.SetLoops(2)).SetDelay(0.25f);
  // Interval 0.25 plus two inner loops of 1 s; the sequence's own delay of 0.25 is not part of its
  // duration, so it ends at 2.5.
  EXPECT_FLOAT_EQ(outer.Duration(), 2.25f);
  // Delay and interval are just used up, and the inner sequence stands at its start.
  Run(0.5);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);
  Run(0.25);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
  Run(1.0);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);  // the second loop of the inner one
  Run(0.5);
  EXPECT_TRUE(outer.IsActive());
  Run(0.25);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);

  // An eased timeline: in-quad over 1 s reaches a quarter of the way at half time.
  float value = 0;
  Sequence eased = tweens.CreateSequence(owner.GetHandle());
  eased.Append(tweens.Value<float>(owner.GetHandle(), 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  Run(0.5);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenFixture, ASequenceRefusesPartsOnceItHasRunAndPartsThatHaveRun) {
  Transform& t = Make();
  Tween ran = tweens.Scale(t, 2, 1);
  Sequence sequence = tweens.CreateSequence(owner.GetHandle());
  sequence.Append(tweens.MoveLocalX(t, 1, 1));
  // This step starts both the sequence and the lone tween, which closes the first to new parts and
  // bars the second from joining one.
  Step(0.1);
  sequence.Append(tweens.MoveLocalY(t, 1, 1)).AppendCallback([] {});
  Sequence fresh = tweens.CreateSequence(owner.GetHandle());
  // Both appends are refused, the second because a sequence cannot hold itself, and the refused
  // tween goes on by itself.
  fresh.Append(ran).Append(fresh);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
  EXPECT_FLOAT_EQ(fresh.Duration(), 0);
  EXPECT_TRUE(ran.IsActive());
}

TEST_F(TweenFixture, ASequenceNeverCompletesInItsStartingCallAndDiesWithItsOwner) {
  Transform& t = Make();
  int completed = 0;
  Sequence empty = tweens.CreateSequence(owner.GetHandle());
  // The sequence has no length, so it could finish at once. Still nothing is called until the next
  // step, even one of zero seconds, and then the callback and the completion both run.
  empty.AppendCallback([&] { ++completed; }).OnComplete([&] { ++completed; });
  EXPECT_EQ(completed, 0);
  Step(0);
  EXPECT_EQ(completed, 2);

  Lifetime screen(scene.Slots());
  int calls = 0;
  Sequence owned = tweens.CreateSequence(screen.GetHandle());
  Tween part = tweens.Scale(t, 2, 1).OnKill([&] { ++calls; });
  owned.Append(part).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Step(0.5);
  // Ending the owner stops the sequence and its part in silence: neither OnKill nor OnComplete is
  // called, and the scale stays where half a second had brought it, 1.75.
  screen.End();
  EXPECT_FALSE(part.IsActive());
  Run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(t.LocalScale().x, FloatNear(1.75f, 1e-4));
}

TEST_F(TweenFixture, TheLaterWinsAcrossSequencesAndLoneTweens) {
  Transform& effect = Make();
  Sequence charge = tweens.CreateSequence(effect.GetHandle());
  Tween grow = tweens.Scale(effect, 2, 0.8f);
  charge.Append(grow);
  Step(0.1);
  tweens.Scale(effect, 1, 0.2f);
  // The newer tween takes the scale once it runs. Only the part that held the property is killed,
  // not the sequence around it.
  Step(0.1);
  EXPECT_FALSE(grow.IsActive());
  EXPECT_TRUE(charge.IsActive());  // the rest of the sequence plays on
  Run(0.2);
  EXPECT_FLOAT_EQ(effect.LocalScale().x, 1);

  // The other way round: a sequence made later takes the property from a lone tween.
  Tween lone = tweens.Scale(effect, 5, 1);
  Sequence later = tweens.CreateSequence(effect.GetHandle());
  later.Append(tweens.Scale(effect, 3, 0.5f));
  Run(0.5);
  EXPECT_FALSE(lone.IsActive());
  EXPECT_FLOAT_EQ(effect.LocalScale().x, 3);
}

}  // namespace
}  // namespace engine
