#pragma once

#include "platform/local/deferred_calls.hpp"
#include "platform/local/json_lines_file.hpp"
#include "platform/review_service.hpp"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace stelvane::platform {

/// The review flow with no store behind it: a request and a launch both succeed a moment later, and every
/// launch is recorded.
class LocalReview final : public ReviewService {
 public:
  LocalReview(JsonLinesFile file, engine::WallClock& clock, engine::Log& log);

  void Update(double seconds) { _calls.Advance(seconds); }
  int Launches() const { return _launches; }

  void RequestReview(std::function<void(ReviewError, std::optional<ReviewInfo>)> done) override;
  void LaunchReview(const ReviewInfo& info, std::function<void(ReviewError)> done) override;

 private:
  JsonLinesFile _file;
  engine::WallClock& _clock;
  DeferredCalls _calls;
  int _requests = 0;
  int _launches = 0;
};

}  // namespace stelvane::platform
