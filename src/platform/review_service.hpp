#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stelvane::platform {

enum class ReviewError { None, ServiceUnavailable, NetworkError, Unknown };

/// The token of one review flow, from a request to its launch.
struct ReviewInfo {
  std::string token;
};

/// The store's in-app review: request the flow, then launch it. The game never learns the rating.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  /// Answered later with the flow's token, or with an error and none.
  virtual void RequestReview(std::function<void(ReviewError, std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReview(const ReviewInfo& info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace stelvane::platform
