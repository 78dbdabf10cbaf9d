/*
 * Finds room for rectangles on a page whose filled part is described by segments from left to
 * right, with heights counted from 0 up to the page height. Insert tries the start of each
 * segment, asks RestingHeight where the rectangle would lie there, and rebuilds the outline around
 * the chosen place. Both rely on the segments being sorted by x and covering the width without
 * gaps.
 */
#include "engine/render/skyline_packer.hpp"

#include <algorithm>

namespace engine {

SkylinePacker::SkylinePacker(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _skyline{{0, 0, _width}} {}

std::optional<int> SkylinePacker::RestingHeight(std::size_t index, int width, int height) const {
  const int left = _skyline[index].x;
  if (left + width > _width) return std::nullopt;
  int top = 0;
  // The rectangle rests on the furthest segment it spans: over {0, 5, 10} and {10, 8, 10}, a width
  // of 15 from x 0 rests at 8.
  for (std::size_t i = index; i < _skyline.size() && _skyline[i].x < left + width; ++i)
    top = std::max(top, _skyline[i].y);
  if (top + height > _height) return std::nullopt;
  return top;
}

std::optional<RectI> SkylinePacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  std::optional<std::size_t> best;
  int bestTop = 0;
  for (std::size_t i = 0; i < _skyline.size(); ++i) {
    const std::optional<int> top = RestingHeight(i, width, height);
    // Lowest top edge first; among equals the narrower segment, which wastes less beside it.
    if (top &&
        (!best || *top + height < bestTop + height || (*top == bestTop && _skyline[i].width < _skyline[*best].width))) {
      best = i;
      bestTop = *top;
    }
  }
  // The outline is still untouched here, so a rectangle that does not fit changes nothing.
  if (!best) return std::nullopt;
  const RectI placed{_skyline[*best].x, bestTop, width, height};

  // The new segment covers [x, x + width); the segments beneath it shrink or go.
  std::vector<Segment> next;
  next.reserve(_skyline.size() + 2);
  for (std::size_t i = 0; i < *best; ++i) next.push_back(_skyline[i]);
  next.push_back({placed.x, placed.y + height, width});
  const int end = placed.x + width;
  for (std::size_t i = *best; i < _skyline.size(); ++i) {
    const Segment& segment = _skyline[i];
    const int segmentEnd = segment.x + segment.width;
    // A segment that sticks out keeps its right part: with end at 15, {10, 8, 10} becomes {15, 8,
    // 5}.
    if (segmentEnd <= end) continue;
    const int start = std::max(segment.x, end);
    next.push_back({start, segment.y, segmentEnd - start});
  }
  // Neighbours at one height are one segment.
  _skyline.clear();
  for (const Segment& segment : next) {
    if (!_skyline.empty() && _skyline.back().y == segment.y)
      _skyline.back().width += segment.width;
    else
      _skyline.push_back(segment);
  }
  _used += static_cast<long long>(width) * height;
  return placed;
}

double SkylinePacker::Occupancy() const {
  const double area = static_cast<double>(_width) * _height;
  return area > 0 ? static_cast<double>(_used) / area : 0;
}

}  // namespace engine
