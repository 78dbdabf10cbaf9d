/*
 * Turns gestures into calls on the game's input and finds the points worth touching. Press, Move
 * and Release each change the input first and then run one Frame, so that step already sees the
 * change. Frame is the only place that counts time and notes that the game has quit, after which
 * gestures return early. The search functions yield centre points that can go straight to Tap.
 */
#include "playtest/bot_hands.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/composition/game_host.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/sheet_stack.hpp"
#include "playtest/interface_view.hpp"
#include "playtest/object_walk.hpp"
#include "playtest/sheet_buttons.hpp"

#include <cmath>

namespace playtest {

namespace {
// The walk starts at the object itself, so an object counts as inside itself; null gives false.
bool IsInside(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// Matches whole path segments only: "ReviveScreen" is found at 9 in
// "GamePlay/ReviveScreen/closeButton", between two slashes, while a longer segment containing it
// fails.
bool HasName(std::string_view path, std::string_view name) {
  for (std::size_t at = path.find(name); at != std::string_view::npos; at = path.find(name, at + 1)) {
    const bool starts = at == 0 || path[at - 1] == '/';
    const bool ends = at + name.size() == path.size() || path[at + name.size()] == '/';
    if (starts && ends) return true;
  }
  return false;
}
}  // namespace

// The stepper is kept by reference, so it must outlive the hands.
BotHands::BotHands(stelvane::GameHost& host, const FrameStepper& step) : _host(host), _step(step) {}

void BotHands::Frame() {
  if (_quit) return;
  ++_frames;
  if (!_step()) _quit = true;
}

void BotHands::Tap(glm::vec2 point) {
  // A finger already down is lifted first, making three frames instead of two.
  if (_down) Release();
  Press(point);
  Release();
}

void BotHands::Press(glm::vec2 point) {
  if (_quit) return;
  _host.GetInput().Press(point);
  _down = true;
  Frame();
}

void BotHands::Move(glm::vec2 point) {
  if (_quit) return;
  _host.GetInput().Move(point);
  Frame();
}

void BotHands::Release() {
  if (_quit) return;
  _host.GetInput().Release();
  _down = false;
  Frame();
}

void BotHands::Wait(double seconds) {
  // 0.4 seconds gives 24 frames; under half a frame gives none.
  for (long long i = std::llround(seconds * 60); i > 0 && !_quit; --i) Frame();
}

std::vector<Touchable> SheetTouchables(stelvane::GameHost& host) {
  std::vector<Touchable> touchables;
  for (const stelvane::platform::TappableRect& rect : host.GetServices().Sheets().TappableRects()) {
    touchables.push_back(
        {kSheetPath + rect.name, {rect.rect.x + rect.rect.width / 2, rect.rect.y + rect.rect.height / 2}});
  }
  return touchables;
}

std::vector<Touchable> InterfaceTouchables(stelvane::GameHost& host, const InterfaceView& view) {
  std::vector<Touchable> touchables;
  ForEachActiveObject(host.GetScene(), [&](const engine::GameObject& object) {
    if (!view.Tappable(object)) return;
    const auto rect = view.ScreenRect(object);
    if (!rect || rect->z <= 0 || rect->w <= 0) return;
    const glm::vec2 centre{rect->x + rect->z / 2, rect->y + rect->w / 2};
    const glm::vec2 screen = host.Options().screen;
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return;
    // The hit may be a child, such as a label on its button; an unrelated object in front rules
    // this one out.
    if (!IsInside(view.HitAt(centre), object)) return;
    touchables.push_back({object.Path(), centre, &object});
  });
  return touchables;
}

std::optional<Touchable> FindTouchable(const std::vector<Touchable>& touchables, std::string_view inside,
                                       std::string_view name) {
  for (const Touchable& touchable : touchables) {
    if ((inside.empty() || HasName(touchable.path, inside)) && PathEndsWith(touchable.path, name)) return touchable;
  }
  return std::nullopt;
}

}  // namespace playtest
