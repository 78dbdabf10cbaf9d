/*
 * Plays through a review request and launch with deferred calls of 0.1 seconds, both answering
 * without error. A request hands out a numbered token, and a launch writes whatever token it is
 * given to the record file.
 */
#include "platform/local/local_review.hpp"

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace stelvane::platform {

LocalReview::LocalReview(JsonLinesFile file, engine::WallClock& clock, engine::Log& log)
    : _file(std::move(file)), _clock(clock), _calls(log) {}

void LocalReview::RequestReview(std::function<void(ReviewError, std::optional<ReviewInfo>)> done) {
  // Numbered at the call, so the first request gets "review-1" and the next "review-2".
  const std::string token = fmt::format("review-{}", ++_requests);
  _calls.After(0.1, [done = std::move(done), token] {
    if (done) done(ReviewError::None, ReviewInfo{token});
  });
}

void LocalReview::LaunchReview(const ReviewInfo& info, std::function<void(ReviewError)> done) {
  _calls.After(0.1, [this, info, done = std::move(done)] {
    // Counted and recorded when the delay is over, so Launches does not yet include a launch still
    // pending.
    ++_launches;
    _file.Append({{"at", _clock.NowMilliseconds()}, {"call", "review"}, {"token", info.token}});
    if (done) done(ReviewError::None);
  });
}

}  // namespace stelvane::platform
