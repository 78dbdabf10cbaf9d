#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stelvane {

enum class ReviewErrorCode { NoError = 0, ServiceUnavailable = 1, NetworkError = 2, Unknown = 3 };

constexpr std::string_view NameOf(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewErrorCode::NetworkError:
      return "NetworkError";
    case ReviewErrorCode::Unknown:
      break;
  }
  return "Unknown";
}

/// What one review flow needs from its request to its launch.
struct ReviewInfo {
  std::string token;
};

/// The store's in-app review: request a flow, then launch it. Answers come later, on the main thread; the
/// game never learns what the player rated.
class InAppReview {
 public:
  virtual ~InAppReview() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace stelvane
