/*
 * Checks the weighted draw, the reward type lookup and the icon size lookup against fixed values.
 * The draw is tested first with given fractions, where each answer can be worked out by hand, and
 * then through GetValueByWeight with a generator over many rounds.
 */
#include "framework/game_play_utils.hpp"

#include "engine/core/random.hpp"
#include "progression/economy_types.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace stelvane {

// A unit in [0, 1) is scaled by the sum of the weights and cut to a whole target, and the first
// running sum above the target wins. For {1, 0, 3} the sums are 1, 1, 4; 0.26 gives 1.04, so
// target 1, which passes both 1s and lands on index 2. For {2, -1, 2} the sums are 2, 1, 3, so the
// middle entry can't win.
TEST(GamePlayUtils, WeightedChoiceFollowsTheRunningSums) {
  struct Case {
    std::vector<int> weights;
    float unit;
    std::size_t expected;
  } cases[] = {
      {{1, 0, 3}, 0.0f, 0},   // target 0
      {{1, 0, 3}, 0.26f, 2},  // target 1: the zero weight is never chosen
      {{1, 0, 3}, 0.99f, 2},  // target 3
      {{2, -1, 2}, 0.0f, 0},  // total 3: targets 0 and 1 give the first
      {{2, -1, 2}, 0.5f, 0},  // target 1
      {{2, -1, 2}, 0.7f, 2},  // target 2 gives the last
      {{2, -1, 2}, std::nextafter(1.0f, 0.0f), 2},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GamePlayUtils::IndexForDraw(test.weights, test.weights.size(), test.unit), test.expected)
        << "unit " << test.unit;
  }
  engine::Random random(5);
  const std::vector<char> values = {'a', 'b', 'c'};
  const std::vector<int> weights = {1, 0, 3};
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[GamePlayUtils::GetValueByWeight(std::span(weights), values, random) - 'a'];
  EXPECT_EQ(counts[1], 0);
  // The last weight is 3 of a total of 4, hence 0.75; the margin leaves room for chance.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(GamePlayUtils, WeightedChoiceRefusesListsItCannotDrawFrom) {
  const std::vector<int> zeros = {0, 0}, empty = {}, two = {1, 1};
  EXPECT_THROW(GamePlayUtils::IndexForDraw(zeros, 2, 0.5f), std::invalid_argument);
  EXPECT_THROW(GamePlayUtils::IndexForDraw(empty, 0, 0.5f), std::invalid_argument);
  // A count larger than the list is refused instead of reading past its end.
  EXPECT_THROW(GamePlayUtils::IndexForDraw(two, 3, 0.5f), std::invalid_argument);
}

TEST(GamePlayUtils, RewardTypesAndIconSizes) {
  EXPECT_EQ(GamePlayUtils::GetRewardType(2), RewardType::Gem);
  EXPECT_EQ(GamePlayUtils::GetRewardType(4), RewardType::None);
  EXPECT_EQ(GamePlayUtils::GetMagicIconFixedSize(4), glm::vec2(100, 100));
  EXPECT_EQ(GamePlayUtils::GetMagicIconFixedSize(1), glm::vec2(150, 150));
}

}  // namespace stelvane
