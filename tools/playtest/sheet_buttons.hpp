#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/local/tappable_list.hpp"

namespace stelvane {
class GameHost;
}

namespace playtest {

/// Where the buttons of the platform's sheets show in the state, before their names.
inline constexpr const char* kSheetPath = "Sheet/";

/// What a tap finds while a platform sheet may be up.
struct SheetTarget {
  bool sheetUp = false;
  /// The sheet's button whose path ends with the one asked for.
  std::optional<stelvane::platform::TappableRect> button;
};

SheetTarget FindSheetButton(stelvane::GameHost& host, const std::string& path);
/// The buttons of the sheet that is up, as objects of the state.
nlohmann::ordered_json DescribeSheetButtons(const stelvane::GameHost& host);

}  // namespace playtest
