#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_types.hpp"

namespace engine {

/// Places rectangles in a fixed page by keeping the page's filled outline as a skyline: each new
/// rectangle goes where its top edge stays lowest. Nothing is ever moved or taken out.
class SkylinePacker {
 public:
  SkylinePacker(int width, int height);

  /// A free place for a `width` by `height` rectangle, now taken; none when the page is too full.
  std::optional<RectI> Insert(int width, int height);
  /// The share of the page's area given out.
  double Occupancy() const;

 private:
  struct Segment {
    int x, y, width;
  };
  /// The height a rectangle starting at segment `index` would rest at, or none if it does not fit there.
  std::optional<int> RestingHeight(std::size_t index, int width, int height) const;

  int _width, _height;
  long long _used = 0;
  std::vector<Segment> _skyline;
};

}  // namespace engine
