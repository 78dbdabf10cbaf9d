/*
 * Arranges the active children of a game object inside its rectangle by writing their anchors,
 * sizes and anchored positions. RebuildAll walks the tree depth first and calls Rebuild on enabled
 * groups, which may first resize the group through PreferredSize and then place the children. Both
 * share GridShape, so a grid is measured and laid out by the same column rule. Nothing is cached:
 * children and sizes are read afresh on each call.
 */
#include "engine/widgets/layout_group.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const GameObject& object = GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.Child(i);
    // Inactive children are dropped here, so they take up neither a slot nor a gap.
    if (!child->ActiveSelf()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::Alignment() const {
  // Relies on the enumerators being declared row by row, three to a row: MiddleRight is 5, so 5 %
  // 3 = 2 gives x 1 and 5 / 3 = 1 gives y 0.5.
  const int index = static_cast<int>(_alignment);
  // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
  return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

glm::ivec2 LayoutGroup::GridShape(std::size_t count, glm::vec2 inner) const {
  const int n = static_cast<int>(count);
  // Without this, the clamp below would get an upper bound of 0 under its lower bound of 1, which
  // std::clamp does not allow.
  if (n == 0) return {0, 0};
  const int wanted = std::max(_constraintCount, 1);
  int columns;
  if (_constraint == GridConstraint::FixedColumnCount) {
    columns = wanted;
  } else if (_constraint == GridConstraint::FixedRowCount) {
    columns = (n + wanted - 1) / wanted;
  } else {
    const float step = _cellSize.x + _spacing.x;
    // One spacing is added because the last column has no gap after it: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. The small 0.001 keeps rounding from losing a
    // column that fits exactly.
    columns = std::max(1, static_cast<int>(std::floor((inner.x + _spacing.x + 0.001f) / std::max(step, 1.0f))));
  }
  columns = std::clamp(columns, 1, n);
  return {columns, (n + columns - 1) / columns};
}

glm::vec2 LayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = Children();
  const glm::vec2 pad{_padding.x + _padding.y, _padding.z + _padding.w};
  if (children.empty()) return pad;
  if (_kind == LayoutKind::Grid) {
    auto* self = dynamic_cast<const RectTransform*>(&GetTransform());
    // A flexible grid takes its column count from the width it has now, so fitting the width trims
    // it to whole columns: 350 with cells of 100, no gaps and no padding becomes 300.
    const glm::vec2 inner = self ? self->Size() - pad : glm::vec2(0);
    const glm::ivec2 shape = GridShape(children.size(), inner);
    return pad + glm::vec2(shape) * _cellSize + glm::vec2(shape - 1) * _spacing;
  }
  const int main = _kind == LayoutKind::Horizontal ? 0 : 1, cross = 1 - main;
  glm::vec2 size{0, 0};
  for (const RectTransform* child : children) {
    const glm::vec2 childSize = child->Size() * glm::abs(glm::vec2(child->LocalScale()));
    size[main] += childSize[main];
    size[cross] = std::max(size[cross], childSize[cross]);
  }
  // The empty case has returned above, so the unsigned size() - 1 cannot wrap round.
  size[main] += _spacing[main] * static_cast<float>(children.size() - 1);
  return size + pad;
}

void LayoutGroup::Rebuild() {
  auto* self = dynamic_cast<RectTransform*>(&GetTransform());
  if (!self) return;
  // Fitting comes before the rectangle is read below, so the children are placed in the new size.
  if (_fitContent.x || _fitContent.y) {
    glm::vec2 size = self->Size();
    const glm::vec2 preferred = PreferredSize();
    if (_fitContent.x) size.x = preferred.x;
    if (_fitContent.y) size.y = preferred.y;
    self->SetSize(size);
  }
  const std::vector<RectTransform*> children = Children();
  if (children.empty()) return;
  const LocalRect rect = self->Rect();
  const glm::vec2 pad{_padding.x + _padding.y, _padding.z + _padding.w};
  const glm::vec2 inner = rect.size - pad;
  const glm::vec2 align = Alignment();
  // Positions are worked out from the inner top left, x right and y down, then turned into anchored positions.
  auto place = [&](RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // With both anchors on the group's top left corner, the size delta is the child's whole size.
    // The pivot is measured from the bottom, hence 1 - pivot.y: padding 10 left and 20 top, a 100
    // by 40 child at the inner corner and a centred pivot give (60, -40).
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    child.SetAnchoredPosition(
        {_padding.x + topLeft.x + pivot.x * size.x, -(_padding.z + topLeft.y + (1 - pivot.y) * size.y)});
  };

  if (_kind == LayoutKind::Grid) {
    const glm::ivec2 shape = GridShape(children.size(), inner);
    const glm::vec2 block = glm::vec2(shape) * _cellSize + glm::vec2(shape - 1) * _spacing;
    // A block larger than the inner area makes this negative, so a centred grid then sticks out
    // equally on both sides.
    const glm::vec2 start = (inner - block) * align;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int column = static_cast<int>(i) % shape.x, row = static_cast<int>(i) / shape.x;
      place(*children[i], start + glm::vec2(column, row) * (_cellSize + _spacing), _cellSize);
    }
    return;
  }

  const int main = _kind == LayoutKind::Horizontal ? 0 : 1, cross = 1 - main;
  const float count = static_cast<float>(children.size());
  // An equal part of the length once the gaps are taken off: 430 with four children and gaps of 10
  // gives (430 - 30) / 4 = 100. It goes below zero when the gaps alone are too long, which is why
  // it is clamped where it is used.
  const float share = (inner[main] - _spacing[main] * (count - 1)) / count;
  std::vector<glm::vec2> sizes;
  float total = _spacing[main] * (count - 1);
  for (RectTransform* child : children) {
    glm::vec2 size = child->Size();
    if (_controlChildSize[main]) size[main] = std::max(share, 0.0f);
    if (_controlChildSize[cross]) size[cross] = inner[cross];
    sizes.push_back(size);
    total += size[main];
  }
  // When the children share the length there is nothing left over, so the alignment then has no
  // effect along this axis.
  float along = (inner[main] - total) * align[main];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft{0, 0};
    topLeft[main] = along;
    topLeft[cross] = (inner[cross] - sizes[i][cross]) * align[cross];
    place(*children[i], topLeft, sizes[i]);
    along += sizes[i][main] + _spacing[main];
  }
}

void LayoutGroup::RebuildAll(GameObject& root) {
  if (!root.ActiveInHierarchy()) return;
  // Children go first, so that a group fitting its content measures nested groups that have
  // already resized themselves.
  for (std::size_t i = 0; i < root.ChildCount(); ++i) RebuildAll(*root.Child(i));
  std::vector<LayoutGroup*> groups;
  root.GetComponents(groups);
  for (LayoutGroup* group : groups) {
    if (group->Enabled()) group->Rebuild();
  }
}

void LayoutGroup::Describe(Fields& fields) {
  fields.Value("kind", _kind);
  fields.Value("padding", _padding);
  fields.Value("spacing", _spacing);
  fields.Value("childAlignment", _alignment);
  bool controlWidth = _controlChildSize.x, controlHeight = _controlChildSize.y;
  bool fitWidth = _fitContent.x, fitHeight = _fitContent.y;
  fields.Value("controlChildWidth", controlWidth);
  fields.Value("controlChildHeight", controlHeight);
  fields.Value("cellSize", _cellSize);
  fields.Value("constraint", _constraint);
  fields.Value("constraintCount", _constraintCount);
  fields.Value("fitWidth", fitWidth);
  fields.Value("fitHeight", fitHeight);
  // The flags pass through plain bools, so what a read put into them must be copied back to the
  // members here.
  _controlChildSize = {controlWidth, controlHeight};
  _fitContent = {fitWidth, fitHeight};
}

}  // namespace engine
