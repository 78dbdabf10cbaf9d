/*
 * Works out a grid and places the active children in it, row by row from the top left. Rebuild
 * goes in a fixed order: rows and columns first, then the cell size, which divides by them, then
 * the positions, which use both. Results go back into the described fields, so a value that a mode
 * does not compute keeps its configured setting.
 */
#include "ui/flexible_grid_layout.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

NLOHMANN_JSON_SERIALIZE_ENUM(FlexibleGridLayout::FitType, {{FlexibleGridLayout::FitType::UNIFORM, "UNIFORM"},
                                                           {FlexibleGridLayout::FitType::WIDTH, "WIDTH"},
                                                           {FlexibleGridLayout::FitType::HEIGHT, "HEIGHT"},
                                                           {FlexibleGridLayout::FitType::FIXEDROWS, "FIXEDROWS"},
                                                           {FlexibleGridLayout::FitType::FIXEDCOLUMNS, "FIXEDCOLUMNS"}})

void FlexibleGridLayout::Describe(engine::Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("fitType", fitType);
  fields.Value("rows", rows);
  fields.Value("columns", columns);
  fields.Value("cellSize", cellSize);
  fields.Value("fitX", fitX);
  fields.Value("fitY", fitY);
}

void FlexibleGridLayout::Rebuild() {
  spacing = Spacing();
  // The count goes by every child object, on or off; only the active ones are placed.
  const int count = static_cast<int>(GetGameObject().ChildCount());
  if (fitType == FitType::UNIFORM || fitType == FitType::WIDTH || fitType == FitType::HEIGHT) {
    // Five children give ceil(2.24) = 3, so 3 by 3. WIDTH then cuts the rows to ceil(5 / 3) = 2,
    // and HEIGHT does the same to the columns.
    rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    fitX = fitType != FitType::HEIGHT;
    fitY = fitType != FitType::WIDTH;
  }
  if ((fitType == FitType::WIDTH || fitType == FitType::FIXEDCOLUMNS) && columns > 0) {
    rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
  }
  if ((fitType == FitType::HEIGHT || fitType == FitType::FIXEDROWS) && rows > 0) {
    columns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(rows)));
  }
  // No rows or no columns (nothing to hold, or a fixed count of 0) leaves nothing to lay out.
  if (rows <= 0 || columns <= 0) return;

  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (!rect) return;
  const glm::vec2 size = rect->Size();
  const glm::vec4 padding = Padding();  // left, right, top, bottom
  const float c = static_cast<float>(columns), r = static_cast<float>(rows);
  // Gaps and padding come off before the split: a width of 320 with 3 columns, spacing 10 and no
  // padding gives cells of 100, and 3 * 100 + 2 * 10 fills it again.
  if (fitX) cellSize.x = size.x / c - (spacing.x / c) * (c - 1) - padding.x / c - padding.y / c;
  if (fitY) cellSize.y = size.y / r - (spacing.y / r) * (r - 1) - padding.z / r - padding.w / r;

  const auto children = Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    engine::RectTransform* child = children[i];
    // With 3 columns, child 4 lands in row 1, column 1.
    const int row = static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    const float x = cellSize.x * column + spacing.x * column + padding.x;
    const float y = cellSize.y * row + spacing.y * row + padding.z;
    // From the group's top left, downwards, whatever the child's own pivot.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cellSize);
    const glm::vec2 pivot = child->Pivot();
    // y is negated because the grid counts downwards; a centred pivot in a first cell of 100 by
    // 100 without padding gives (50, -50).
    child->SetAnchoredPosition({x + pivot.x * cellSize.x, -(y + (1 - pivot.y) * cellSize.y)});
  }
}

}  // namespace stelvane
