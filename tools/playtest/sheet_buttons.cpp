/*
 * Looks up and lists the tappable rectangles of the platform's sheets under paths made of
 * kSheetPath and the button's name. Both functions build the path the same way, so a path read
 * from the state also finds its button.
 */
#include "playtest/sheet_buttons.hpp"

#include "framework/composition/game_host.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/sheet_stack.hpp"

namespace playtest {

SheetTarget FindSheetButton(stelvane::GameHost& host, const std::string& path) {
  SheetTarget target;
  stelvane::platform::SheetStack& sheets = host.GetServices().Sheets();
  target.sheetUp = sheets.Active();
  // Every string ends with the empty one, so without this check an empty path would pick the first
  // button.
  if (!target.sheetUp || path.empty()) return target;
  for (const stelvane::platform::TappableRect& rect : sheets.TappableRects()) {
    if ((kSheetPath + rect.name).ends_with(path)) {
      target.button = rect;
      break;
    }
  }
  return target;
}

nlohmann::ordered_json DescribeSheetButtons(const stelvane::GameHost& host) {
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const stelvane::platform::TappableRect& rect : host.GetServices().Sheets().TappableRects()) {
    objects.push_back({{"path", kSheetPath + rect.name},
                       {"components", {"SheetButton"}},
                       {"rect", {rect.rect.x, rect.rect.y, rect.rect.width, rect.rect.height}},
                       {"tappable", true}});
  }
  return objects;
}

}  // namespace playtest
