/*
 * Shows a long indexed list in a scroll view with cell objects for the lines in view alone. _shown
 * maps an index to its cell, and cells that leave the view are switched off and kept in _pool for
 * reuse. SetSource and SetCount set the data, size the content to the full list and end in
 * Rebuild, which works out the visible range and swaps cells. Rebuild also runs from AfterStep, so
 * scrolling needs no notice of its own. Cells are filled by the binder, as long as its owner is
 * alive.
 */
#include "engine/widgets/recycled_grid.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

RecycledGrid::RecycledGrid() { SetHorizontal(false); }

void RecycledGrid::SetSource(const Handle& owner, int count, Binder bind) {
  // The owner and binder must be in place before SetCount, which binds the cells already shown
  // straight away.
  _owner = owner;
  _bind = std::move(bind);
  SetCount(count, true);
}

void RecycledGrid::SetCount(int count, bool resetPosition) {
  _count = std::max(count, 0);
  // Indices that no longer exist go back to the pool; the rest are bound again for the new data.
  for (auto it = _shown.begin(); it != _shown.end();) {
    if (it->first >= _count) {
      if (GameObject* cell = it->second.Get()) {
        cell->SetActive(false);
        _pool.push_back(it->second);
      }
      it = _shown.erase(it);
    } else {
      ++it;
    }
  }
  RefreshShownCells();
  // The content gets its new length before any scrolling, because ScrollToIndex measures the
  // content's bounds.
  FitContent();
  if (resetPosition) {
    ScrollToIndex(0);
  } else {
    Rebuild();
  }
}

void RecycledGrid::RefreshShownCells() {
  // The binder runs while _shown is being walked, so it must not call anything that adds or
  // removes entries, such as SetCount.
  for (auto& [index, ref] : _shown) {
    if (GameObject* cell = ref.Get()) Bind(*cell, index);
  }
}

int RecycledGrid::LineLength() const {
  if (_lineLength > 0) return _lineLength;
  // Across the scrolling axis, as many cells as the view holds.
  const int across = 1 - Axis();
  const LocalRect view = ViewBounds();
  const float inner = view.size[across] - (across == 0 ? _padding.x + _padding.y : _padding.z + _padding.w);
  const float step = _cellSize[across] + _spacing[across];
  // The last cell has no gap after it, so one spacing is added: an inner width of 410 with cells
  // of 100 and gaps of 10 gives 420 / 110, rounded down to 3. The result is at least 1, as other
  // methods divide by it.
  return std::max(1, static_cast<int>(std::floor((inner + _spacing[across]) / std::max(step, 1.0f))));
}

int RecycledGrid::LineCount() const {
  const int length = LineLength();
  // Rounds up, so a part-filled line counts: 10 items at 3 to a line give 12 / 3 = 4 lines, and no
  // items give 0.
  return (_count + length - 1) / length;
}

void RecycledGrid::FitContent() {
  RectTransform* content = Content();
  if (!content) return;
  const int axis = Axis();
  const int lines = LineCount();
  const float start = axis == 1 ? _padding.z : _padding.x, end = axis == 1 ? _padding.w : _padding.y;
  // Four lines of 100 with gaps of 10 and padding of 20 at both ends give 40 + 400 + 30 = 470. The
  // max keeps an empty grid from subtracting a gap.
  const float extent = start + end + lines * _cellSize[axis] + std::max(lines - 1, 0) * _spacing[axis];
  glm::vec2 size = content->Size();
  size[axis] = extent;
  content->SetSize(size);
}

void RecycledGrid::ScrollToIndex(int index) {
  RectTransform* content = Content();
  if (!content) return;
  const int axis = Axis();
  const int line = std::max(index, 0) / LineLength();
  const float into = line * (_cellSize[axis] + _spacing[axis]);
  // The start is the top for a vertical grid and the left for a horizontal one.
  const LocalRect bounds = ContentBounds(), view = ViewBounds();
  glm::vec2 delta{0, 0};
  if (axis == 1) {
    // With y up, scrolling down means raising the content: its top edge goes above the view's top
    // by the distance to the line.
    delta.y = (view.Max().y + into) - bounds.Max().y;
  } else {
    delta.x = (view.min.x - into) - bounds.min.x;
  }
  StopMovement();
  SetContentPosition(content->AnchoredPosition() + ViewToContentParent(delta));
  // Never past the end.
  SetContentPosition(content->AnchoredPosition() + ViewToContentParent(CalculateOffset({0, 0})));
  Rebuild();
}

void RecycledGrid::Place(GameObject& cell, int index) const {
  auto* rect = dynamic_cast<RectTransform*>(&cell.GetTransform());
  if (!rect) return;
  const int length = LineLength();
  const int line = index / length, along = index % length;
  const int column = Axis() == 1 ? along : line, row = Axis() == 1 ? line : along;
  // Anchoring to the content's top left keeps cells at their offsets when FitContent changes the
  // content's length.
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetSizeDelta(_cellSize);
  const glm::vec2 pivot = rect->Pivot();
  const float x = _padding.x + column * (_cellSize.x + _spacing.x);
  const float y = _padding.z + row * (_cellSize.y + _spacing.y);
  rect->SetAnchoredPosition({x + pivot.x * _cellSize.x, -(y + (1 - pivot.y) * _cellSize.y)});
}

GameObject* RecycledGrid::TakeCell() {
  // Pooled references whose cell is gone or due to be destroyed are dropped on the way. A cell
  // from the pool is still inactive and holds its old data, so the caller has to activate and bind
  // it.
  while (!_pool.empty()) {
    Ref<GameObject> ref = _pool.back();
    _pool.pop_back();
    if (GameObject* cell = ref.Get(); cell && !cell->DestroyRequested()) return cell;
  }
  RectTransform* content = Content();
  if (!content) return nullptr;
  GameObject* cell = nullptr;
  if (_factory) {
    cell = _factory(content->GetGameObject());
  } else if (_instantiator && !_cellTemplate.empty()) {
    cell = _instantiator->Instantiate(_cellTemplate, &content->GetGameObject());
  } else {
    GetScene().GetLog().Error("The grid '{}' cannot make cells: give it a cell template and an instantiator",
                              GetGameObject().Path());
  }
  if (cell) ++_made;
  return cell;
}

void RecycledGrid::Bind(GameObject& cell, int index) {
  // With no binder or a dead owner, the cell keeps whatever it showed before.
  if (!_bind || !_owner.Alive()) return;
  GetScene().Guard("binding a grid cell", *this, [&] { _bind(cell, index); });
}

void RecycledGrid::Rebuild() {
  RectTransform* content = Content();
  if (!content || !IsActiveAndEnabled()) return;
  const int axis = Axis();
  const LocalRect bounds = ContentBounds(), view = ViewBounds();
  // How far into the content the view starts, along the scrolling axis.
  const float scrolled = axis == 1 ? bounds.Max().y - view.Max().y : view.min.x - bounds.min.x;
  const float start = axis == 1 ? _padding.z : _padding.x;
  const float step = std::max(_cellSize[axis] + _spacing[axis], 1.0f);
  const int length = LineLength();
  // With a step of 110, start padding of 20, a view 300 tall and 250 scrolled, the first line is
  // 230 / 110 rounded down, 2, and the last is 530 / 110 rounded up less one, 4. At 3 to a line
  // that is indices 6 to 14, cut to 9 for a count of 10.
  const int firstLine = std::max(0, static_cast<int>(std::floor((scrolled - start) / step)));
  // A line that only touches the view's far edge is not in view.
  const int lastLine = static_cast<int>(std::ceil((scrolled + view.size[axis] - start) / step)) - 1;
  const int first = firstLine * length;
  const int last = std::min(_count - 1, (lastLine + 1) * length - 1);

  // Releasing comes before taking, so cells that leave the view serve the ones entering in the
  // same pass. Entries whose cell was destroyed are erased, which lets the loop below fill that
  // index again.
  for (auto it = _shown.begin(); it != _shown.end();) {
    GameObject* cell = it->second.Get();
    if (!cell || it->first < first || it->first > last) {
      if (cell) {
        cell->SetActive(false);
        _pool.push_back(it->second);
      }
      it = _shown.erase(it);
    } else {
      ++it;
    }
  }
  for (int index = first; index <= last; ++index) {
    // Cells that stay in view are not bound again, so changed data needs RefreshShownCells or
    // SetCount.
    if (_shown.contains(index)) continue;
    GameObject* cell = TakeCell();
    if (!cell) return;
    Place(*cell, index);
    cell->SetActive(true);
    // Recorded before binding, so CellAt already finds the cell while the binder runs.
    _shown[index] = cell;
    Bind(*cell, index);
  }
}

GameObject* RecycledGrid::CellAt(int index) const {
  auto it = _shown.find(index);
  return it == _shown.end() ? nullptr : it->second.Get();
}

std::vector<int> RecycledGrid::ShownIndices() const {
  std::vector<int> indices;
  for (const auto& [index, ref] : _shown) {
    if (ref) indices.push_back(index);
  }
  return indices;
}

// Rebuild does nothing while the grid is inactive or disabled, so this catches up on changes made
// meanwhile.
void RecycledGrid::OnEnable() { Rebuild(); }

void RecycledGrid::AfterStep(float) { Rebuild(); }

void RecycledGrid::Describe(Fields& fields) {
  ScrollRect::Describe(fields);
  // The count, the binder and its owner are not among the fields; they have to come from SetSource
  // or SetCount.
  fields.Value("cellTemplate", _cellTemplate);
  fields.Value("cellSize", _cellSize);
  fields.Value("spacing", _spacing);
  fields.Value("padding", _padding);
  fields.Value("lineLength", _lineLength);
}

}  // namespace engine
