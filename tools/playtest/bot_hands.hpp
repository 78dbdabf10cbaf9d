#pragma once

#include "playtest/playtest_game.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace stelvane {
class GameHost;
}

namespace playtest {

class InterfaceView;

/// Something a bot may touch: a button of a platform sheet or an object of the interface.
struct Touchable {
  std::string path;
  glm::vec2 point{0, 0};
  /// The object of the interface; null for a sheet's button.
  const engine::GameObject* object = nullptr;
};

/// What a bot does with the game: one finger through the game's own input, frames run at the tool's pace,
/// and the time it has spent. Every gesture runs at least one frame, as a player's would. Once the game has
/// quit, `Quit` is set and every further gesture does nothing.
class BotHands {
 public:
  BotHands(stelvane::GameHost& host, const FrameStepper& step);

  void Tap(glm::vec2 point);
  void Press(glm::vec2 point);
  void Move(glm::vec2 point);
  void Release();
  void Wait(double seconds);
  /// One frame with the finger where it is.
  void Frame();

  bool Down() const { return _down; }
  bool Quit() const { return _quit; }
  /// Frames run so far, in seconds of the tool's clock.
  double Seconds() const { return static_cast<double>(_frames) / 60; }

 private:
  stelvane::GameHost& _host;
  const FrameStepper& _step;
  std::int64_t _frames = 0;
  bool _down = false;
  bool _quit = false;
};

/// The buttons of the platform sheet that is up, topmost first; empty when none is.
std::vector<Touchable> SheetTouchables(stelvane::GameHost& host);
/// Every active object that answers a touch and that a touch at the centre of its box would reach, in the
/// scene's order.
std::vector<Touchable> InterfaceTouchables(stelvane::GameHost& host, const InterfaceView& view);
/// The first of `touchables` whose path holds `inside` as a name and ends with `name`.
std::optional<Touchable> FindTouchable(const std::vector<Touchable>& touchables, std::string_view inside,
                                       std::string_view name);

}  // namespace playtest
