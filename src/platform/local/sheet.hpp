#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/local/tappable_list.hpp"

namespace stelvane::platform {

class SheetPainter;

/// Something the platform puts over the whole game, as a phone does with a full-screen ad or a purchase
/// dialog: it has its own time, touches and drawing. What it has to tell the game waits until it has closed.
class Sheet : public TappableList {
 public:
  /// Real seconds; the game's time does not run while a sheet is up.
  virtual void Update(double seconds) = 0;
  /// A finger was lifted over the button of that name after pressing it.
  virtual void Tap(std::string_view name) = 0;
  virtual void Draw(SheetPainter& painter) const = 0;

  bool Closed() const { return _closed; }
  /// What the sheet answers, in order, once the game has resumed.
  std::vector<std::function<void()>> TakeAnswers() { return std::move(_answers); }

 protected:
  void Close() { _closed = true; }
  void Answer(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

 private:
  bool _closed = false;
  std::vector<std::function<void()>> _answers;
};

}  // namespace stelvane::platform
