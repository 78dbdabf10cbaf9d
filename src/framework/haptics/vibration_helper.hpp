#pragma once

#include <cstdint>

namespace stelvane {

/// The device's vibration motor, as the phone's own small helper class offers it.
class VibrationHelper {
 public:
  virtual ~VibrationHelper() = default;
  virtual bool IsVibrationAvailable() = 0;
  virtual void Vibrate(std::int64_t duration, std::int32_t amplitude) = 0;
};

}  // namespace stelvane
