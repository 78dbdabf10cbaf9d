#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input_events.hpp"
#include "platform/local/deferred_calls.hpp"
#include "platform/local/sheet.hpp"

namespace engine {
class Log;
class Renderer;
}  // namespace engine

namespace stelvane::platform {

class SheetPainter;

/// The sheets that are up, one shown at a time and the others waiting their turn. The host asks it whether a
/// sheet is up and, while one is, runs its frames instead of the game's. The pause handler hears `true` when
/// the first sheet opens and `false` when the last one closes; the sheets' answers come after that, at the
/// next `DeliverAnswers`.
class SheetStack : public TappableList {
 public:
  using PauseHandler = std::function<void(bool paused)>;

  /// `fontFile` is the face the sheets are written in.
  SheetStack(engine::Log& log, std::filesystem::path fontFile);
  ~SheetStack() override;

  void SetPauseHandler(PauseHandler handler) { _pauseHandler = std::move(handler); }
  void Open(std::unique_ptr<Sheet> sheet);
  bool Active() const { return !_sheets.empty(); }

  /// One frame of the sheet on top: the finger's events of the frame (logical pixels), then its update.
  void Frame(double seconds, std::span<const engine::PointerEvent> pointer);
  /// Draws the sheet on top over whatever the frame holds; `screen` is the logical screen's size.
  void Draw(engine::Renderer& renderer, glm::vec2 screen);
  /// Runs the answers of the sheets that have closed.
  void DeliverAnswers();

  std::vector<TappableRect> TappableRects() const override;

 private:
  std::optional<std::string> ButtonAt(glm::vec2 position) const;

  engine::Log& _log;
  std::filesystem::path _fontFile;
  PauseHandler _pauseHandler;
  std::deque<std::unique_ptr<Sheet>> _sheets;
  std::optional<std::string> _pressed;
  DeferredCalls _answers;
  std::unique_ptr<SheetPainter> _painter;
  engine::Renderer* _painterRenderer = nullptr;
};

}  // namespace stelvane::platform
