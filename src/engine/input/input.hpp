#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_events.hpp"

union SDL_Event;

namespace engine {

/// Turns the window library's events into the game's input: one pointer that a mouse and a finger drive
/// alike (no hover: a mouse that is not pressed is not there), keys and typed text, and the application's
/// pause, resume and quit, and files dropped on the window. Synthetic events (a test's or a tool's taps) join the same
/// stream, in logical pixels. Each `Poll` starts a new frame's lists.
class Input {
 public:
  /// Maps a position in window points to logical pixels; the window's letterbox, typically.
  using Mapping = std::function<glm::vec2(glm::vec2 windowPoint)>;

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void SetMapping(Mapping mapping) { _mapping = std::move(mapping); }

  /// Drops the last frame's events, then takes the synthetic ones and everything the window library has queued.
  void Poll();
  /// Translates one event of the window library; `Poll` calls it for each.
  void Handle(const SDL_Event& event);

  // The finger, in logical pixels. A press while pressed moves the finger there.
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release();
  void InjectKey(std::string_view name);
  void InjectText(std::string_view text);
  /// The application is sent to the background, or comes back.
  void InjectBackground();
  void InjectForeground();
  void InjectQuit();
  /// A file dropped on the window, by its path.
  void InjectDrop(std::string path);

  const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }
  const std::vector<KeyEvent>& KeyEvents() const { return _keyEvents; }
  /// Text typed this frame, UTF-8.
  const std::string& Text() const { return _text; }
  const std::vector<AppEvent>& AppEvents() const { return _appEvents; }
  /// Paths of the files dropped on the window this frame, in the order they came.
  const std::vector<std::string>& DroppedFiles() const { return _droppedFiles; }

  bool Pressed() const { return _pressed; }
  glm::vec2 PointerPosition() const { return _position; }
  bool Paused() const { return _focusLost || _minimised || _background; }
  bool QuitRequested() const { return _quit; }

 private:
  enum class Source { None, Mouse, Finger, Synthetic };

  void Down(Source source, long long finger, glm::vec2 position);
  void Motion(Source source, long long finger, glm::vec2 position);
  void Up(Source source, long long finger);
  /// Applies a change of one of the pause reasons, telling Pause or Resume when the whole changes.
  void SetPauseReason(bool& reason, bool value);
  glm::vec2 FromWindow(glm::vec2 point) const;
  glm::vec2 FromTouch(std::uint32_t windowId, glm::vec2 normalised) const;

  Mapping _mapping;
  std::vector<PointerEvent> _pointerEvents;
  std::vector<KeyEvent> _keyEvents;
  std::string _text;
  std::vector<AppEvent> _appEvents;
  std::vector<std::string> _droppedFiles;
  std::vector<std::function<void()>> _synthetic;

  bool _pressed = false;
  Source _source = Source::None;
  long long _finger = 0;
  glm::vec2 _position{0, 0};
  bool _focusLost = false;
  bool _minimised = false;
  bool _background = false;
  bool _quit = false;
};

}  // namespace engine
