#pragma once

#include <string>

namespace stelvane::platform {

/// The language and region the player set for the device.
struct DeviceLocale {
  /// Lower case, two or three letters ("fr"); empty when the device names none.
  std::string language;
  /// Upper case ("FR"); empty when the device names none.
  std::string region;
  /// A script named with the language ("Hant"), title case; often empty.
  std::string script;
};

/// Facts of the device and the few things the game asks of it outside itself.
class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceLocale Locale() const = 0;
  /// Whether the game's content can be reached now.
  virtual bool NetworkReachable() = 0;
  /// Opens an http or https page in the browser; false when the URL is refused or the browser cannot start.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace stelvane::platform
