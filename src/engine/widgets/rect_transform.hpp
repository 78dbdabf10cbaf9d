#pragma once

#include "engine/scene/transform.hpp"

#include <glm/glm.hpp>

#include <array>

namespace engine {

/// An axis-aligned rectangle in a rect transform's own space: `min` is the lower left corner (y up).
struct LocalRect {
  glm::vec2 min{0, 0};
  glm::vec2 size{0, 0};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  friend bool operator==(const LocalRect&, const LocalRect&) = default;
};

/// The transform of an interface element: a rectangle placed in its parent's rectangle. Its anchors are
/// fractions of the parent's rectangle; with both anchors equal the element keeps its size (`sizeDelta`) and
/// sits at `anchoredPosition` from that point, and with anchors apart it stretches with the parent, `sizeDelta`
/// then being what it adds to the anchored span. The pivot, a fraction of its own size, is the point that
/// `anchoredPosition` places and that scaling and turning go round. Sizes and positions are pixels, y up.
///
/// The local position stays the truth the base transform works with: the anchored position is read back from
/// it, so moving the element as a plain transform (a tween, say) is seen here too. When an element's
/// rectangle changes, what sits inside it keeps its anchored positions and follows its anchors.
class RectTransform : public Transform {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  glm::vec2 AnchoredPosition() const;

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 size);
  void SetAnchoredPosition(glm::vec2 position);
  /// Sets the width or height outright, whatever the anchors are.
  void SetSize(glm::vec2 size);
  /// Stretches over the whole parent: anchors at the corners, no offsets.
  void StretchOverParent();

  /// The rectangle in this element's own space, its pivot at the origin.
  LocalRect Rect() const;
  glm::vec2 Size() const { return Rect().size; }
  /// The corners in world space: lower left, upper left, upper right, lower right.
  std::array<glm::vec2, 4> WorldCorners() const;
  /// Whether a world point falls inside the rectangle.
  bool ContainsWorldPoint(glm::vec2 world) const;

  void Describe(Fields& fields) override;

 private:
  /// The parent's rectangle in the parent's space; empty at the origin when the parent has none.
  LocalRect ParentRect() const;
  /// Where the pivot sits in the parent's space with no anchored offset.
  glm::vec2 AnchorReference(const LocalRect& parent) const;
  /// Runs `change`, keeping the anchored positions of everything below, whose rectangles may move with it.
  template <typename Change>
  void Reshape(Change&& change);

  glm::vec2 _anchorMin{0.5f, 0.5f};
  glm::vec2 _anchorMax{0.5f, 0.5f};
  glm::vec2 _pivot{0.5f, 0.5f};
  glm::vec2 _sizeDelta{100, 100};
};

}  // namespace engine
