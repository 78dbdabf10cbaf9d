/*
 * Opens the game's window through SDL and converts between its points, its pixels and the logical
 * screen. The constructor starts SDL's video, turns down a display nobody asked to be headless,
 * chooses size and position, then creates the window; the destructor undoes this in reverse. Sizes
 * are asked from SDL at each call, so the letterbox and PointToLogical follow a resize by
 * themselves.
 */
#include "engine/render/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/display_error.hpp"

namespace engine {

namespace {
// Room for the title bar and frame, which the usable area does not subtract.
constexpr int kDecoration = 64;

bool IsHeadless(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }
}  // namespace

// Tries the full usable height first and falls back to the full width. For a 1080x1920 screen on a
// 1920x1080 desktop, height is 1080 - 64 = 1016 and width 571; were the desktop only 400 wide, the
// result would be 400x711. The logical height must not be zero.
glm::ivec2 FitWindowToDesktop(glm::ivec2 logicalSize, glm::ivec2 usableSize) {
  const double aspect = static_cast<double>(logicalSize.x) / logicalSize.y;
  const glm::ivec2 least = glm::max(logicalSize / 10, glm::ivec2(1));
  int height = std::max(usableSize.y - kDecoration, least.y);
  int width = static_cast<int>(height * aspect);
  if (width > usableSize.x) {
    width = std::max(usableSize.x, least.x);
    height = static_cast<int>(width / aspect);
  }
  return glm::max(glm::ivec2(width, height), least);
}

Window::Window(WindowOptions options, Log& log) : _logicalSize(glm::max(options.logicalSize, glm::ivec2(1))) {
  // SDL reads the hint when video starts, so it must be set before the init call.
  if (options.headless && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(fmt::format("No display: {}", SDL_GetError()));
  // With no display server the library falls back to drawing off screen, which would leave a player
  // looking at nothing; only an explicit request gets that.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint may be a comma-separated list and may come from the environment, so the driver's name
  // is searched for within it.
  const bool asked = requested && driver && std::string_view(requested).find(driver) != std::string_view::npos;
  if (!driver || SDL_GetNumVideoDisplays() < 1 || (IsHeadless(driver) && !asked)) {
    // A constructor that throws gets no destructor call, so each failure from here on must give
    // back the video subsystem itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("No display: set DISPLAY or WAYLAND_DISPLAY, or run under a display server");
  }
  glm::ivec2 size;
  glm::ivec2 position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  if (options.size) {
    size = glm::max(*options.size, glm::ivec2(1));
  } else {
    // Starts as the logical size, which stands in for the desktop when SDL cannot tell its bounds.
    SDL_Rect usable{0, 0, _logicalSize.x, _logicalSize.y};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      log.Warning("The desktop's size is unknown: {}", SDL_GetError());
      size = FitWindowToDesktop(_logicalSize, {usable.w, usable.h});
    } else {
      // Centred in the usable area rather than the whole display, clear of panels and docks.
      size = FitWindowToDesktop(_logicalSize, {usable.w, usable.h});
      position = {usable.x + std::max((usable.w - size.x) / 2, 0), usable.y + std::max((usable.h - size.y) / 2, 0)};
    }
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  _window = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y, flags);
  if (!_window) {
    // Copied before the shutdown, which may change SDL's error text.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError(fmt::format("No window could be opened: {}", error));
  }
  // Small enough to keep the screen usable, never larger than the size asked for.
  const glm::ivec2 least = glm::min(glm::max(_logicalSize / 10, glm::ivec2(1)), size);
  SDL_SetWindowMinimumSize(_window, least.x, least.y);
  const glm::ivec2 pixels = PixelSize();
  log.Info("Window of {}x{} points, {}x{} pixels, for a screen of {}x{}", size.x, size.y, pixels.x, pixels.y,
           _logicalSize.x, _logicalSize.y);
}

Window::~Window() {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PointSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GetWindowSizeInPixels(_window, &size.x, &size.y);
  return size;
}

Letterbox Window::CurrentLetterbox() const { return Letterbox(_logicalSize, PixelSize()); }

glm::vec2 Window::PointToLogical(glm::vec2 point) const {
  // At least 1, so a window reporting no size causes no division by zero. With 400 points across
  // 800 pixels the density is 2, and point 100 becomes pixel 200 before the letterbox is undone.
  const glm::vec2 points = glm::max(glm::vec2(PointSize()), glm::vec2(1));
  const glm::vec2 density = glm::vec2(PixelSize()) / points;
  return CurrentLetterbox().ToLogical(point * density);
}

bool Window::HasFocus() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool Window::Minimised() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }

std::uint32_t Window::Id() const { return SDL_GetWindowID(_window); }

}  // namespace engine
