/*
 * Runs the review as one routine that requests a flow, waits, launches it and logs whatever fails.
 * The service answers through callbacks, which fill a shared record that the routine polls until
 * its flag is set.
 */
#include "framework/app/review_system.hpp"

#include <memory>
#include <optional>
#include <string>

#include "framework/constants/constant.hpp"
#include "framework/routine_host.hpp"
#include "framework/utils/zr_logger.hpp"
#include "platform/review_service.hpp"

namespace stelvane {

namespace {
using platform::ReviewError;
using platform::ReviewInfo;

std::string NameOf(ReviewError error) {
  switch (error) {
    case ReviewError::None:
      return "NoError";
    case ReviewError::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewError::NetworkError:
      return "NetworkError";
    case ReviewError::Unknown:
      break;
  }
  return "Unknown";
}
}  // namespace

void ReviewSystem::Review() { _routineHost->Run(ReviewFlow(), "Review"); }

Routine ReviewSystem::ReviewFlow() {
  const ZRLogger logger(*_log);
  // The service is optional; without it the flow ends here with the same message a failed request
  // gives.
  if (!_reviewService) {
    logger.LogError("Error initializing in-app review request flow: " + NameOf(ReviewError::ServiceUnavailable));
    co_return;
  }
  struct Request {
    bool done = false;
    ReviewError error = ReviewError::None;
    std::optional<ReviewInfo> info;
  };
  // Shared between the routine and the callback, so an answer still has somewhere to write if the
  // routine's frame is already gone.
  auto request = std::make_shared<Request>();
  _reviewService->RequestReview([request](ReviewError error, std::optional<ReviewInfo> info) {
    request->error = error;
    request->info = std::move(info);
    // Set last, so the routine resumes only with the error and info in place.
    request->done = true;
  });
  co_await Until([request] { return request->done; });
  if (request->error != ReviewError::None) {
    logger.LogError("Error initializing in-app review request flow: " + NameOf(request->error));
    co_return;
  }
  co_await Seconds(Constant::WaitFor0D1Second);
  // A request can report no error and still bring no info, and the launch below dereferences it.
  if (!request->info) {
    logger.LogError("PlayReviewInfo is null.");
    co_return;
  }
  struct Launch {
    bool done = false;
    ReviewError error = ReviewError::None;
  };
  auto launch = std::make_shared<Launch>();
  _reviewService->LaunchReview(*request->info, [launch](ReviewError error) {
    launch->error = error;
    launch->done = true;
  });
  co_await Until([launch] { return launch->done; });
  // The info is kept until the launch has answered, as the service was given a reference to it,
  // and is then dropped whether or not the launch succeeded.
  request->info.reset();
  if (launch->error != ReviewError::None) {
    logger.LogError("Error launch review flow: " + NameOf(launch->error));
  }
}

}  // namespace stelvane
