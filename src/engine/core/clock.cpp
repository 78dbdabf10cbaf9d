/*
 * Reads the system clock, which can jump when the machine's time is changed.
 */
#include "engine/core/clock.hpp"

#include <chrono>

namespace engine {

std::int64_t SystemWallClock::NowMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
