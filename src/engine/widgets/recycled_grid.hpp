#pragma once

#include "engine/core/handle.hpp"
#include "engine/widgets/scroll_rect.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Instantiator;

/// A scrolling grid of any number of cells that keeps only the cells in view. Cells that scroll out go back to
/// a pool and are bound again to whatever index scrolls in. Cells are made from a template through the
/// container in reach of the grid, so they get their collaborators like any other object. It scrolls on one
/// axis: vertically with a fixed number of columns, or horizontally with a fixed number of rows.
class RecycledGrid : public ScrollRect {
 public:
  using Binder = std::function<void(GameObject& cell, int index)>;
  using Factory = std::function<GameObject*(GameObject& content)>;

  RecycledGrid();

  /// Sets what the grid shows: `count` cells, each bound by `bind`, which is dropped once `owner` dies.
  void SetSource(const Handle& owner, int count, Binder bind);
  /// A new count; every shown cell is bound again, and the view goes back to the start when asked.
  void SetCount(int count, bool resetPosition);
  int Count() const { return _count; }
  /// Binds every shown cell again, for data that changed in place.
  void RefreshShownCells();
  /// Scrolls so that the cell at `index` is at the start of the view.
  void ScrollToIndex(int index);

  /// Cells from this template address (with the container in reach), unless a factory is given.
  void SetCellTemplate(std::string address) { _cellTemplate = std::move(address); }
  void SetCellFactory(Factory factory) { _factory = std::move(factory); }
  void SetCellSize(glm::vec2 size) { _cellSize = size; }
  void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
  /// Columns when scrolling vertically, rows when horizontally; 0 fits as many as the view holds.
  void SetLineLength(int cells) { _lineLength = cells; }
  /// Left, right, top and bottom.
  void SetPadding(glm::vec4 padding) { _padding = padding; }

  /// The cell showing `index`, or null when it is out of view.
  GameObject* CellAt(int index) const;
  /// The indices shown, in order.
  std::vector<int> ShownIndices() const;
  /// How many cells were ever made: shown ones and pooled ones.
  std::size_t MadeCount() const { return _made; }

  /// Brings the shown cells in line with the scroll position; the frame does this after each step.
  void Rebuild();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void AfterStep(float dt) override;

 private:
  int Axis() const { return Vertical() ? 1 : 0; }
  int LineLength() const;
  int LineCount() const;
  void FitContent();
  void Place(GameObject& cell, int index) const;
  GameObject* TakeCell();
  void Bind(GameObject& cell, int index);

  Injected<Instantiator> _instantiator{kOptional};
  std::string _cellTemplate;
  Factory _factory;
  glm::vec2 _cellSize{100, 100};
  glm::vec2 _spacing{0, 0};
  glm::vec4 _padding{0, 0, 0, 0};
  int _lineLength = 0;

  Handle _owner;
  Binder _bind;
  int _count = 0;
  std::map<int, Ref<GameObject>> _shown;
  std::vector<Ref<GameObject>> _pool;
  std::size_t _made = 0;
};

}  // namespace engine
