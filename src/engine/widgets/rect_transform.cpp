/*
 * Places a rectangle within its parent's rectangle from anchors, pivot and size delta, and keeps
 * contents in place when that shape changes. The anchored position is not stored but worked out as
 * the local position minus a reference point, so it depends on the shape of both this element and
 * its parent. For that reason the shape setters go through Reshape, which records anchored
 * positions, makes the change and then writes them back as new local positions.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

#include <utility>
#include <vector>

namespace engine {

namespace {

using Saved = std::vector<std::pair<RectTransform*, glm::vec2>>;

// Appends in depth-first order, parent before child, which Reshape relies on. Objects without a
// rect transform are not recorded, but the search goes on below them.
void CollectBelow(const GameObject& object, Saved& saved) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = *object.Child(i);
    if (auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform())) {
      saved.emplace_back(rect, rect->AnchoredPosition());
    }
    CollectBelow(child, saved);
  }
}

}  // namespace

LocalRect RectTransform::ParentRect() const {
  const GameObject* parent = GetGameObject().Parent();
  if (!parent) return {};
  if (const auto* rect = dynamic_cast<const RectTransform*>(&parent->GetTransform())) return rect->Rect();
  return {};
}

glm::vec2 RectTransform::AnchorReference(const LocalRect& parent) const {
  // For a parent with min (-100, -50) and size (200, 100), both anchors at (0, 1) give (-100, 50),
  // its top left corner. With the anchors apart, the pivot picks the point within the span.
  const glm::vec2 low = parent.min + _anchorMin * parent.size;
  const glm::vec2 high = parent.min + _anchorMax * parent.size;
  return low + (high - low) * _pivot;
}

LocalRect RectTransform::Rect() const {
  const LocalRect parent = ParentRect();
  // In a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give a width of 180.
  const glm::vec2 size = (_anchorMax - _anchorMin) * parent.size + _sizeDelta;
  return {-_pivot * size, size};
}

glm::vec2 RectTransform::AnchoredPosition() const {
  const glm::vec3 local = LocalPosition();
  return glm::vec2(local.x, local.y) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  const glm::vec2 at = AnchorReference(ParentRect()) + position;
  const glm::vec3 local = LocalPosition();
  if (at.x == local.x && at.y == local.y) return;
  // The rectangle keeps its size, so what is inside moves along with the local position.
  SetLocalPosition({at.x, at.y, local.z});
}

template <typename Change>
void RectTransform::Reshape(Change&& change) {
  Saved saved;
  // The positions must be read before the change, since afterwards they would be derived from the
  // new anchors and sizes. The list holds plain pointers, so the change must not destroy anything
  // below this element.
  saved.emplace_back(this, AnchoredPosition());
  CollectBelow(GetGameObject(), saved);
  change();
  // Parents come before their children, so each is placed in a parent that already has its new shape.
  for (auto& [rect, position] : saved) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  // Skipping equal values matters for cost, because Reshape walks the whole subtree.
  if (anchor == _anchorMin) return;
  Reshape([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  if (anchor == _anchorMax) return;
  Reshape([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  if (pivot == _pivot) return;
  Reshape([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  if (size == _sizeDelta) return;
  Reshape([&] { _sizeDelta = size; });
}

void RectTransform::SetSize(glm::vec2 size) {
  const LocalRect parent = ParentRect();
  // Takes off what the anchors already span: to be 150 wide in a parent of 200 with anchors at 0
  // and 1, the size delta becomes -50.
  SetSizeDelta(size - (_anchorMax - _anchorMin) * parent.size);
}

void RectTransform::StretchOverParent() {
  Reshape([&] {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
  });
  // Reshape has just restored the old anchored position, so the offset has to be cleared after it.
  SetAnchoredPosition({0, 0});
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
  const LocalRect rect = Rect();
  const glm::vec2 max = rect.Max();
  return {TransformPoint(rect.min), TransformPoint({rect.min.x, max.y}), TransformPoint(max),
          TransformPoint({max.x, rect.min.y})};
}

// The test is made in the element's own space, so it also holds when the element is turned or
// scaled.
bool RectTransform::ContainsWorldPoint(glm::vec2 world) const { return Rect().Contains(InverseTransformPoint(world)); }

void RectTransform::Describe(Fields& fields) {
  const glm::vec3 before = LocalPosition();
  Transform::Describe(fields);
  // Compares the position around the base call to learn whether reading it moved the element. An
  // anchored position of (0, 0) counts as not given, so in that case a plain position read by the
  // base wins.
  const bool positioned = LocalPosition() != before;
  glm::vec2 anchored = fields.Reading() ? glm::vec2(0, 0) : AnchoredPosition();
  const glm::vec2 unset = anchored;
  fields.Value("anchorMin", _anchorMin);
  fields.Value("anchorMax", _anchorMax);
  fields.Value("pivot", _pivot);
  fields.Value("sizeDelta", _sizeDelta);
  fields.Value("anchoredPosition", anchored);
  // Templates are read from the root down, so the parent already has its shape. An element placed by a plain
  // position keeps it; any other is placed by its anchors.
  if (fields.Reading() && (anchored != unset || !positioned)) SetAnchoredPosition(anchored);
}

}  // namespace engine
