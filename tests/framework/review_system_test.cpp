#include "framework/app/review_system.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/app/in_app_review.hpp"
#include "systems_fixture.hpp"

namespace stelvane {
namespace {

/// A store review service that answers on the next frame the test runs, as set up.
class ScriptedReview final : public InAppReview {
 public:
  void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) override {
    steps.push_back("request");
    answers.push_back([this, done] { done(requestError, info); });
  }
  void LaunchReviewFlow(const ReviewInfo& launched, std::function<void(ReviewErrorCode)> done) override {
    steps.push_back("launch " + launched.token);
    answers.push_back([this, done] { done(launchError); });
  }
  void Answer() {
    auto due = std::move(answers);
    answers.clear();
    for (auto& answer : due) answer();
  }
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> info = ReviewInfo{"flow-1"};
  std::vector<std::string> steps;
  std::vector<std::function<void()>> answers;
};

class ReviewSystemTest : public SystemsFixture {
 protected:
  /// Runs the review to its end, answering each request a frame after it was made.
  void Run(ScriptedReview* review) {
    engine::Container scope(log, &container);
    if (review) scope.BindInstance<InAppReview>(review);
    auto system = scope.Instantiate<ReviewSystem>();
    system->Review();
    for (int i = 0; i < 30; ++i) {
      Frame();
      if (review) review->Answer();
    }
  }
};

TEST_F(ReviewSystemTest, RequestsWaitsThenLaunchesAndLogsEachFailure) {
  struct Case {
    const char* name;
    ReviewErrorCode requestError;
    bool hasInfo;
    ReviewErrorCode launchError;
    std::vector<std::string> steps;
    const char* error;  // the one error line, or none
  };
  const Case cases[] = {
      {"success", ReviewErrorCode::NoError, true, ReviewErrorCode::NoError, {"request", "launch flow-1"}, nullptr},
      {"request fails",
       ReviewErrorCode::NetworkError,
       true,
       ReviewErrorCode::NoError,
       {"request"},
       "[ZR] - Error initializing in-app review request flow: NetworkError"},
      {"no flow",
       ReviewErrorCode::NoError,
       false,
       ReviewErrorCode::NoError,
       {"request"},
       "[ZR] - PlayReviewInfo is null."},
      {"launch fails",
       ReviewErrorCode::NoError,
       true,
       ReviewErrorCode::Unknown,
       {"request", "launch flow-1"},
       "[ZR] - Error launch review flow: Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    ScriptedReview review;
    review.requestError = c.requestError;
    review.launchError = c.launchError;
    if (!c.hasInfo) review.info.reset();
    Run(&review);
    EXPECT_EQ(review.steps, c.steps);
    EXPECT_EQ(ErrorCount(), c.error ? 1u : 0u);
    if (c.error) EXPECT_TRUE(Logged(engine::LogLevel::Error, c.error));
  }
}

TEST_F(ReviewSystemTest, TheLaunchWaitsATenthOfASecondOfGameTimeAfterTheRequest) {
  ScriptedReview review;
  engine::Container scope(log, &container);
  scope.BindInstance<InAppReview>(&review);
  auto system = scope.Instantiate<ReviewSystem>();
  system->Review();
  Frame();
  review.Answer();
  frameClock.SetTimeScale(0);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(review.steps, std::vector<std::string>{"request"});
  frameClock.SetTimeScale(1);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(review.steps.size(), 2u);
}

TEST_F(ReviewSystemTest, WithoutAReviewServiceItLogsAndEnds) {
  Run(nullptr);
  EXPECT_TRUE(
      Logged(engine::LogLevel::Error, "[ZR] - Error initializing in-app review request flow: ServiceUnavailable"));
}

}  // namespace
}  // namespace stelvane
