/*
 * Feeds the frame's pointer events and time to the sheet at the front of a queue, draws that sheet
 * and retires it once it reports itself closed. A retired sheet's answers move into a deferred
 * queue, which `DeliverAnswers` runs later. The pause handler is called when the queue stops or
 * starts being empty.
 */
#include "platform/local/sheet_stack.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "platform/local/sheet_painter.hpp"

namespace stelvane::platform {

SheetStack::SheetStack(engine::Log& log, std::filesystem::path fontFile)
    : _log(log), _fontFile(std::move(fontFile)), _answers(log) {}

// Defined here, where `SheetPainter` is a complete type; the header only declares it, and
// `unique_ptr` cannot destroy an incomplete one.
SheetStack::~SheetStack() = default;

void SheetStack::Open(std::unique_ptr<Sheet> sheet) {
  const bool first = _sheets.empty();
  _sheets.push_back(std::move(sheet));
  if (first && _pauseHandler) _pauseHandler(true);
}

void SheetStack::Frame(double seconds, std::span<const engine::PointerEvent> pointer) {
  if (_sheets.empty()) return;
  Sheet& sheet = *_sheets.front();
  try {
    for (const engine::PointerEvent& event : pointer) {
      if (event.phase == engine::PointerPhase::Down) {
        _pressed = ButtonAt(event.position);
      } else if (event.phase == engine::PointerPhase::Up) {
        const auto released = ButtonAt(event.position);
        const auto pressed = std::exchange(_pressed, std::nullopt);
        // Down on one button and up on another taps nothing, and neither does a pair outside the
        // buttons.
        if (released && pressed == released) sheet.Tap(*released);
      }
      if (sheet.Closed()) break;
    }
    if (!sheet.Closed()) sheet.Update(seconds);
  } catch (const std::exception& error) {
    _log.Error("a sheet failed: {}", error.what());
  }
  if (!sheet.Closed()) return;
  for (auto& answer : sheet.TakeAnswers()) _answers.After(0, std::move(answer));
  _sheets.pop_front();
  // Forgets a press begun on the closed sheet, or its release could tap a button of the same name
  // on the next one.
  _pressed.reset();
  if (_sheets.empty() && _pauseHandler) _pauseHandler(false);
}

void SheetStack::Draw(engine::Renderer& renderer, glm::vec2 screen) {
  if (_sheets.empty()) return;
  if (!_painter || _painterRenderer != &renderer) {
    _painter = std::make_unique<SheetPainter>(renderer, _log, _fontFile);
    _painterRenderer = &renderer;
  }
  _painter->Begin(screen);
  _sheets.front()->Draw(*_painter);
  _painter->End();
}

void SheetStack::DeliverAnswers() { _answers.Advance(0); }

std::vector<TappableRect> SheetStack::TappableRects() const {
  if (_sheets.empty()) return {};
  return _sheets.front()->TappableRects();
}

std::optional<std::string> SheetStack::ButtonAt(glm::vec2 position) const {
  for (const TappableRect& rect : TappableRects())
    if (rect.rect.Contains(position)) return rect.name;
  return std::nullopt;
}

}  // namespace stelvane::platform
