#include "framework/app/review_system.hpp"

#include <memory>
#include <optional>
#include <string>

#include "framework/app/in_app_review.hpp"
#include "framework/constants/constant.hpp"
#include "framework/routine_host.hpp"
#include "framework/utils/zr_logger.hpp"

namespace stelvane {

void ReviewSystem::Review() { _routineHost->Run(ReviewFlow(), "Review"); }

Routine ReviewSystem::ReviewFlow() {
  const ZRLogger logger(*_log);
  if (!_inAppReview) {
    logger.LogError("Error initializing in-app review request flow: " +
                    std::string(NameOf(ReviewErrorCode::ServiceUnavailable)));
    co_return;
  }
  struct Request {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
  };
  auto request = std::make_shared<Request>();
  _inAppReview->RequestReviewFlow([request](ReviewErrorCode error, std::optional<ReviewInfo> info) {
    request->error = error;
    request->info = std::move(info);
    request->done = true;
  });
  co_await Until([request] { return request->done; });
  if (request->error != ReviewErrorCode::NoError) {
    logger.LogError("Error initializing in-app review request flow: " + std::string(NameOf(request->error)));
    co_return;
  }
  co_await Seconds(Constant::WaitFor0D1Second);
  if (!request->info) {
    logger.LogError("PlayReviewInfo is null.");
    co_return;
  }
  struct Launch {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
  };
  auto launch = std::make_shared<Launch>();
  _inAppReview->LaunchReviewFlow(*request->info, [launch](ReviewErrorCode error) {
    launch->error = error;
    launch->done = true;
  });
  co_await Until([launch] { return launch->done; });
  request->info.reset();
  if (launch->error != ReviewErrorCode::NoError) {
    logger.LogError("Error launch review flow: " + std::string(NameOf(launch->error)));
  }
}

}  // namespace stelvane
