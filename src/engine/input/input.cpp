/*
 * Turns SDL events and injected ones into per-frame lists of pointer, key, text, application and
 * dropped-file events. Poll empties the lists, runs the queued synthetic events and then drains
 * SDL, so the lists hold one frame's input until the next Poll. Mouse, touch and synthetic input
 * share one pointer, whose state changes only in Down, Motion and Up. The injecting calls just
 * queue closures in _synthetic, so they take effect at the next Poll.
 */
#include "engine/input/input.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace engine {

Input::Input() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(fmt::format("The event queue cannot start: {}", SDL_GetError()));
}

// SDL counts the starts of a subsystem, so this gives back only the one taken by the constructor.
Input::~Input() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void Input::Poll() {
  _pointerEvents.clear();
  _keyEvents.clear();
  _text.clear();
  _appEvents.clear();
  _droppedFiles.clear();
  // Moved out first: a synthetic event may inject another, which then waits for the next frame.
  std::vector<std::function<void()>> synthetic;
  synthetic.swap(_synthetic);
  for (auto& event : synthetic) event();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

glm::vec2 Input::FromWindow(glm::vec2 point) const { return _mapping ? _mapping(point) : point; }

// SDL gives finger positions as fractions of the window, so (0.5, 0.25) in an 800 by 600 window
// becomes (400, 150) before FromWindow maps it. If no window is found, the size stays 1 by 1 and
// the fraction goes on unscaled.
glm::vec2 Input::FromTouch(std::uint32_t windowId, glm::vec2 normalised) const {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) window = SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  glm::ivec2 size{1, 1};
  if (window) SDL_GetWindowSize(window, &size.x, &size.y);
  return FromWindow(normalised * glm::vec2(size));
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A touch also arrives as a made-up mouse event; the finger's own event is the one that counts.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        Down(Source::Mouse, 0, FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      // The state is a mask of the buttons held, so a mouse that merely hovers yields nothing.
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        Motion(Source::Mouse, 0, FromWindow({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) Up(Source::Mouse, 0);
      break;
    case SDL_FINGERDOWN:
      Down(Source::Finger, event.tfinger.fingerId,
           FromTouch(event.tfinger.windowID, {event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERMOTION:
      Motion(Source::Finger, event.tfinger.fingerId,
             FromTouch(event.tfinger.windowID, {event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERUP:
      Up(Source::Finger, event.tfinger.fingerId);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      _keyEvents.push_back({SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0});
      break;
    case SDL_TEXTINPUT:
      _text += event.text.text;
      break;
    case SDL_DROPFILE:
      if (event.drop.file) {
        _droppedFiles.emplace_back(event.drop.file);
        // SDL hands over ownership of this string with the event, and the list above has its own
        // copy.
        SDL_free(event.drop.file);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPauseReason(_focusLost, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPauseReason(_focusLost, false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPauseReason(_minimised, true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetPauseReason(_minimised, false);
          break;
        default:
          break;
      }
      break;
    // Both steps of the transition set the same flag, so the second one changes nothing and queues
    // no event.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetPauseReason(_background, true);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetPauseReason(_background, false);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      if (!_quit) _appEvents.push_back(AppEvent::Quit);
      _quit = true;
      break;
    default:
      break;
  }
}

// Queues Pause or Resume only when the new flag changes the answer of Paused(), so a second reason
// that arrives during a pause adds no event.
void Input::SetPauseReason(bool& reason, bool value) {
  const bool wasPaused = Paused();
  reason = value;
  if (Paused() == wasPaused) return;
  if (Paused()) {
    // A finger cannot stay down through a pause: the game would never hear it lift.
    if (_pressed) Up(_source, _finger);
    _appEvents.push_back(AppEvent::Pause);
  } else {
    _appEvents.push_back(AppEvent::Resume);
  }
}

void Input::Down(Source source, long long finger, glm::vec2 position) {
  if (_pressed) {
    // One pointer: a second finger or the mouse during a touch is not seen.
    if (source == _source && finger == _finger) Motion(source, finger, position);
    return;
  }
  _pressed = true;
  _source = source;
  _finger = finger;
  _position = position;
  _pointerEvents.push_back({PointerPhase::Enter, position});
  _pointerEvents.push_back({PointerPhase::Down, position});
}

void Input::Motion(Source source, long long finger, glm::vec2 position) {
  if (!_pressed || source != _source || finger != _finger || position == _position) return;
  _position = position;
  _pointerEvents.push_back({PointerPhase::Move, position});
}

// The lift is reported at the last known position, not at the one in the SDL event. A lift from a
// pointer that does not hold the press is ignored, which also covers a finger already lifted by a
// pause.
void Input::Up(Source source, long long finger) {
  if (!_pressed || source != _source || finger != _finger) return;
  _pressed = false;
  _source = Source::None;
  _pointerEvents.push_back({PointerPhase::Up, _position});
  _pointerEvents.push_back({PointerPhase::Exit, _position});
}

void Input::Press(glm::vec2 position) {
  _synthetic.push_back([this, position] {
    // A real press is lifted first, since Down ignores a second source. If the synthetic pointer
    // is already down, Down turns this press into a move.
    if (_pressed && _source != Source::Synthetic) Up(_source, _finger);
    Down(Source::Synthetic, 0, position);
  });
}

void Input::Move(glm::vec2 position) {
  _synthetic.push_back([this, position] { Motion(Source::Synthetic, 0, position); });
}

void Input::Release() {
  _synthetic.push_back([this] { Up(Source::Synthetic, 0); });
}

void Input::InjectKey(std::string_view name) {
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
  // Checked at the call, so a wrong name throws to the caller and not later from inside Poll.
  if (key == SDLK_UNKNOWN) throw std::invalid_argument(fmt::format("No key is called \"{}\"", name));
  // Taking the name back from SDL gives the same spelling that Handle reports for a real key.
  std::string canonical = SDL_GetKeyName(key);
  _synthetic.push_back([this, canonical] {
    _keyEvents.push_back({canonical, true, false});
    _keyEvents.push_back({canonical, false, false});
  });
}

void Input::InjectText(std::string_view text) {
  // The text is copied because the view may not live until Poll runs the closure.
  _synthetic.push_back([this, text = std::string(text)] { _text += text; });
}

void Input::InjectBackground() {
  _synthetic.push_back([this] { SetPauseReason(_background, true); });
}

void Input::InjectForeground() {
  _synthetic.push_back([this] { SetPauseReason(_background, false); });
}

void Input::InjectDrop(std::string path) {
  _synthetic.push_back([this, path = std::move(path)] { _droppedFiles.push_back(path); });
}

void Input::InjectQuit() {
  _synthetic.push_back([this] {
    // Shares _quit with the SDL path, so a real and an injected quit give one event between them.
    if (!_quit) _appEvents.push_back(AppEvent::Quit);
    _quit = true;
  });
}

}  // namespace engine
