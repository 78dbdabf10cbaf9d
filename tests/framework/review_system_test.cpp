/*
 * Drives ReviewSystem against a scripted store service and checks the order of its calls, the
 * pause between them and the error line for a failed step. The script only queues its replies, and
 * Answer delivers them, so the test decides on which frame a reply arrives. The service is bound
 * in a scope over the fixture's container, which lets one test run the same steps with no service
 * bound.
 */
#include "framework/app/review_system.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/review_service.hpp"
#include "systems_fixture.hpp"

namespace stelvane {
namespace {

using platform::ReviewError;
using platform::ReviewInfo;

/// A store review service that answers on the next frame the test runs, as set up.
class ScriptedReview final : public platform::ReviewService {
 public:
  // The outcome is read from the fields when the reply is delivered, not when the request is made,
  // so the service must outlive its queued answers.
  void RequestReview(std::function<void(ReviewError, std::optional<ReviewInfo>)> done) override {
    steps.push_back("request");
    answers.push_back([this, done] { done(requestError, info); });
  }
  void LaunchReview(const ReviewInfo& launched, std::function<void(ReviewError)> done) override {
    steps.push_back("launch " + launched.token);
    answers.push_back([this, done] { done(launchError); });
  }
  // The queue is moved out before it runs because a reply may lead to another call that pushes
  // onto it. Such a call waits for the next Answer.
  void Answer() {
    auto due = std::move(answers);
    answers.clear();
    for (auto& answer : due) answer();
  }
  ReviewError requestError = ReviewError::None;
  ReviewError launchError = ReviewError::None;
  std::optional<ReviewInfo> info = ReviewInfo{"flow-1"};
  std::vector<std::string> steps;
  std::vector<std::function<void()>> answers;
};

class ReviewSystemTest : public SystemsFixture {
 protected:
  /// Runs the review to its end, answering each request a frame after it was made.
  void Run(ScriptedReview* review) {
    engine::Container scope(log, &container);
    if (review) scope.BindInstance<platform::ReviewService>(review);
    auto system = scope.Instantiate<ReviewSystem>();
    system->Review();
    // Thirty frames of 1/60 second give half a second of game time, well past the tenth of a
    // second before the launch.
    for (int i = 0; i < 30; ++i) {
      Frame();
      if (review) review->Answer();
    }
  }
};

TEST_F(ReviewSystemTest, RequestsWaitsThenLaunchesAndLogsEachFailure) {
  struct Case {
    const char* name;
    ReviewError requestError;
    bool hasInfo;
    ReviewError launchError;
    std::vector<std::string> steps;
    const char* error;  // the one error line, or none
  };
  const Case cases[] = {
      {"success", ReviewError::None, true, ReviewError::None, {"request", "launch flow-1"}, nullptr},
      {"request fails",
       ReviewError::NetworkError,
       true,
       ReviewError::None,
       {"request"},
       "[ZR] - Error initializing in-app review request flow: NetworkError"},
      {"no flow", ReviewError::None, false, ReviewError::None, {"request"}, "[ZR] - PlayReviewInfo is null."},
      {"launch fails",
       ReviewError::None,
       true,
       ReviewError::Unknown,
       {"request", "launch flow-1"},
       "[ZR] - Error launch review flow: Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture gathers lines for the whole test, so they are emptied to let each case count
    // only its own errors.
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
  scope.BindInstance<platform::ReviewService>(&review);
  auto system = scope.Instantiate<ReviewSystem>();
  system->Review();
  Frame();
  review.Answer();
  // Game time stands still while frames go on. Twenty frames would last a third of a second, so a
  // wait on unscaled time would launch here and fail the check.
  frameClock.SetTimeScale(0);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(review.steps, std::vector<std::string>{"request"});
  frameClock.SetTimeScale(1);
  // Eight frames make about 0.133 seconds, just over the tenth. The launch step is recorded at the
  // call itself, so no Answer is needed.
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
