#pragma once

#include <cstdint>

namespace stelvane::platform {

/// The device's vibration motor.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual bool Available() = 0;
  /// One pulse; `amplitude` runs from 1 to 255. Does nothing where vibration is unavailable.
  virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;
};

}  // namespace stelvane::platform
