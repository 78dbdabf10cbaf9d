#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine {

/// The one pointer's life: Enter and Down at a press, Move while held, Up and Exit at the release.
enum class PointerPhase { Enter, Down, Move, Up, Exit };

struct PointerEvent {
  PointerPhase phase;
  /// Logical pixels from the screen's top left; outside the screen when the finger is on the bars.
  glm::vec2 position;
};

struct KeyEvent {
  /// The key's name as the keyboard layout gives it: "Escape", "Return", "A", "Space", "AC Back".
  std::string name;
  bool down = true;
  bool repeat = false;
};

/// What happens to the application as a whole.
enum class AppEvent {
  Pause,   // focus lost, minimised or sent to the background
  Resume,  // back again; always after a Pause
  Quit,
};

}  // namespace engine
