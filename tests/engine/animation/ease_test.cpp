/*
 * Checks the ease functions and the keyed curve against values worked out by hand, at the ends of
 * their range and beyond it. It also covers their conversion to and from names and JSON, including
 * the input that must be refused.
 */
#include "engine/animation/ease.hpp"
#include "engine/animation/ease_curve.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::FloatNear;

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClampsOutside) {
  // The loop relies on the enum running without gaps from 0 to InOutBounce. An ease declared after
  // that one is not covered until the bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_THAT(Evaluate(ease, 0), FloatNear(0, 1e-3)) << EaseName(ease);
    EXPECT_THAT(Evaluate(ease, 1), FloatNear(1, 1e-3)) << EaseName(ease);
    // At 0 and 1 a formula may be off by 1e-3, but outside the range the result must be exactly 0
    // or 1.
    EXPECT_EQ(Evaluate(ease, -2), 0) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 3), 1) << EaseName(ease);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  // An unknown name gives an empty result here, whereas the JSON conversion below throws, for a
  // wrong name as for a number.
  EXPECT_FALSE(EaseFromName("Wobbly"));
  EXPECT_EQ(nlohmann::json("InOutSine").get<Ease>(), Ease::InOutSine);
  EXPECT_EQ(nlohmann::json(Ease::OutBack), "OutBack");
  EXPECT_THROW((void)nlohmann::json("Wobbly").get<Ease>(), std::invalid_argument);
  EXPECT_THROW((void)nlohmann::json(3).get<Ease>(), std::invalid_argument);
}

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownPoints) {
  // The values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, InExpo at
  // 0.5 is 2^-5 = 0.03125, and OutElastic at 0.075 is where its sine is zero, leaving exactly 1.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 1 / 3.0f, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::OutElastic, 0.075f, 1.0f},
  };
  for (const Point& p : points) {
    EXPECT_THAT(Evaluate(p.ease, p.t), FloatNear(p.expected, 1e-4)) << EaseName(p.ease) << " at " << p.t;
  }
}

TEST(EaseTest, BackAndElasticOvershoot) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
  EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0);
}

TEST(EaseCurveTest, FollowsItsKeysAndHoldsTheEnds) {
  const EaseCurve linear = EaseCurve::Linear();
  EXPECT_THAT(linear.Evaluate(0.3f), FloatNear(0.3f, 1e-5));
  // Written out of order; flat tangents give a smooth step between the keys.
  const auto curve = nlohmann::json::parse(R"([[1, 0], [0, 0], {"time": 0.5, "value": 1}])").get<EaseCurve>();
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
  EXPECT_THROW((void)nlohmann::json::parse(R"([[1]])").get<EaseCurve>(), std::invalid_argument);
  nlohmann::json written = curve;
  // Writing and reading back keeps the shape: 0.75 lies midway between the keys 1 and 0, hence
  // 0.5.
  EXPECT_FLOAT_EQ(written.get<EaseCurve>().Evaluate(0.75f), 0.5f);
}

}  // namespace
}  // namespace engine
