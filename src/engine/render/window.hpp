#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/draw_types.hpp"
#include "engine/render/letterbox.hpp"

struct SDL_Window;

namespace engine {

class Log;

struct WindowOptions {
  std::string title = "Window";
  /// The screen the game sees, in logical pixels, whatever the window's size.
  glm::ivec2 logicalSize{1080, 1920};
  /// The window's size in screen points; by default the largest of the logical screen's shape that fits the
  /// desktop. Give it where the window cannot be resized later (no display server, screenshots).
  std::optional<glm::ivec2> size;
  bool hidden = false;
  /// Draws with no display at all (tools and tests). Otherwise a window library that can only find its
  /// headless drivers counts as no display.
  bool headless = false;
};

/// The largest window of the logical screen's shape that fits in the desktop's usable area, leaving room for
/// the window's title bar. Never smaller than a tenth of the logical screen.
glm::ivec2 FitWindowToDesktop(glm::ivec2 logicalSize, glm::ivec2 usableSize);

/// The game's one window: portrait, resizable, drawn at the display's real resolution, with the logical
/// screen letterboxed inside it. Opening it without a display throws `DisplayError`.
class Window {
 public:
  Window(WindowOptions options, Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 LogicalSize() const { return _logicalSize; }
  /// The size in screen points, the unit of mouse positions.
  glm::ivec2 PointSize() const;
  /// The size in real pixels; larger than the point size on a high-density display.
  glm::ivec2 PixelSize() const;
  /// Where the logical screen sits in the window's pixels, for the size the window has now.
  Letterbox CurrentLetterbox() const;
  /// A position in window points (a mouse or a finger) in logical pixels; outside the screen in the bars.
  glm::vec2 PointToLogical(glm::vec2 point) const;

  bool HasFocus() const;
  bool Minimised() const;
  std::uint32_t Id() const;
  SDL_Window* Native() const { return _window; }

 private:
  glm::ivec2 _logicalSize;
  SDL_Window* _window = nullptr;
};

}  // namespace engine
