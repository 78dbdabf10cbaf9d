#pragma once

#include <glm/vec2.hpp>

#include "engine/widgets/layout_group.hpp"

namespace stelvane {

/// A grid that sizes its cells to fill its own rectangle: square-ish by the number of children, or with a fixed
/// number of rows or columns, stretching the cells across the width, the height or both.
class FlexibleGridLayout final : public engine::LayoutGroup {
 public:
  enum class FitType : int { UNIFORM = 0, WIDTH = 1, HEIGHT = 2, FIXEDROWS = 3, FIXEDCOLUMNS = 4 };

  void Rebuild() override;
  void Describe(engine::Fields& fields) override;

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  glm::vec2 CellSize() const { return cellSize; }

 private:
  FitType fitType = FitType::UNIFORM;
  int rows = 0;
  int columns = 0;
  glm::vec2 cellSize{0, 0};
  glm::vec2 spacing{0, 0};
  bool fitX = false;
  bool fitY = false;
};

}  // namespace stelvane
