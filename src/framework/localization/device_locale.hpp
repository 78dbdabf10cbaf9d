#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/localization/localization_language.hpp"

namespace stelvane {

/// The device's language, as the desktop names it ("fr_FR.UTF-8", "zh_TW", "zh-Hant", "C").
struct DeviceLocale {
  std::string name;

  /// The locale of the process environment (LC_ALL, then LC_MESSAGES, then LANG).
  static DeviceLocale FromEnvironment();
  /// The game's language for the device's, or none when the game is not written in it.
  std::optional<LocalizationLanguage> SupportedLanguage() const;
};

}  // namespace stelvane
