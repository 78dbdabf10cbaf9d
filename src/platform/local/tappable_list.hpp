#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_types.hpp"

namespace stelvane::platform {

/// A button of a sheet, by the name a tool or a test taps it by, and where it is in logical pixels.
struct TappableRect {
  std::string name;
  engine::RectF rect;
};

/// What can be tapped now, topmost first.
class TappableList {
 public:
  virtual ~TappableList() = default;
  virtual std::vector<TappableRect> TappableRects() const = 0;
};

}  // namespace stelvane::platform
