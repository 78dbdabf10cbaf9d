/*
 * Checks where LayoutGroup puts children and how large it makes them and itself. The tests change
 * settings, run Rebuild or RebuildAll, and only then read the rects, mostly through TopLeft, which
 * turns y-up positions into offsets from the group's top left corner.
 */
#include "engine/widgets/layout_group.hpp"

#include "widget_fixture.hpp"

namespace engine {
namespace {

class LayoutGroupTest : public WidgetTest {
 protected:
  /// The child's top left corner in its group's space, measured from the group's top left (x right, y down).
  glm::vec2 TopLeft(GameObject* group, GameObject* child) {
    const LocalRect outer = RectOf(group).Rect();
    const LocalRect inner = RectOf(child).Rect();
    // A child's position is that of its pivot, so adding its rect's left and top gives the corner.
    // In a centred 500 by 300 group, corner (-240, 120) becomes (10, 30). Child scale and rotation
    // are not counted.
    const glm::vec2 at = glm::vec2(RectOf(child).LocalPosition()) + glm::vec2(inner.min.x, inner.Max().y);
    return {at.x - outer.min.x, outer.Max().y - at.y};
  }
};

TEST_F(LayoutGroupTest, RowsColumnsAndGridsPlaceActiveChildrenInsidePaddingWithSpacingAndAlignment) {
  GameObject* group = Box("group", nullptr, {500, 300});
  auto* layout = group->AddComponent<LayoutGroup>();
  layout->SetPadding({10, 20, 30, 40});
  layout->SetSpacing({5, 7});
  std::vector<GameObject*> children;
  for (int i = 0; i < 4; ++i) children.push_back(Box("child" + std::to_string(i), group, {100, 50}));
  children[2]->SetActive(false);  // skipped, and takes no room

  layout->SetKind(LayoutKind::Horizontal);
  layout->Rebuild();
  // The padding is left, right, top, bottom. Each step right is 100 + 5, so the children start at
  // 10, 115 and 220.
  EXPECT_EQ(TopLeft(group, children[0]), glm::vec2(10, 30));
  EXPECT_EQ(TopLeft(group, children[1]), glm::vec2(115, 30));
  EXPECT_EQ(TopLeft(group, children[3]), glm::vec2(220, 30));

  // Centred, the row of 310 sits in the middle of the 470 inside the padding, and each child in the 230 of height.
  layout->SetChildAlignment(ChildAlignment::MiddleCenter);
  layout->Rebuild();
  EXPECT_EQ(TopLeft(group, children[0]), glm::vec2(10 + 80, 30 + 90));

  layout->SetKind(LayoutKind::Vertical);
  layout->SetChildAlignment(ChildAlignment::UpperLeft);
  layout->SetControlChildSize({true, false});
  layout->Rebuild();
  // One step down is the height of 50 plus the vertical spacing of 7.
  EXPECT_EQ(TopLeft(group, children[1]), glm::vec2(10, 30 + 57));
  EXPECT_EQ(RectOf(children[1]).Size(), glm::vec2(470, 50)) << "stretched across";

  layout->SetKind(LayoutKind::Grid);
  layout->SetCellSize({120, 60});
  layout->SetConstraint(GridConstraint::FixedColumnCount, 2);
  layout->Rebuild();
  EXPECT_EQ(TopLeft(group, children[3]), glm::vec2(10, 30 + 67)) << "the third active child starts the second row";
  EXPECT_EQ(RectOf(children[3]).Size(), glm::vec2(120, 60));

  // A flexible grid fits as many columns as the width holds: (470 + 5) / 125 = 3.
  layout->SetConstraint(GridConstraint::Flexible, 0);
  layout->Rebuild();
  // The 3.8 columns that would fit round down to 3, so the third active child sits two steps of
  // 125 across.
  EXPECT_EQ(TopLeft(group, children[3]), glm::vec2(10 + 250, 30));
}

TEST_F(LayoutGroupTest, AGroupSizesItselfToItsChildrenAndNestedGroupsAreLaidOutInnermostFirst) {
  GameObject* column = Box("column", nullptr, {10, 10});
  auto* outer = column->AddComponent<LayoutGroup>();
  outer->SetKind(LayoutKind::Vertical);
  outer->SetPadding({5, 5, 5, 5});
  outer->SetSpacing({0, 10});
  outer->SetFitContent({true, true});
  GameObject* row = Box("row", column, {10, 10});
  auto* inner = row->AddComponent<LayoutGroup>();
  inner->SetKind(LayoutKind::Horizontal);
  inner->SetSpacing({4, 0});
  inner->SetFitContent({true, true});
  Box("a", row, {30, 20});
  Box("b", row, {40, 25});
  Box("under", column, {50, 15});

  // The row must grow from 10 by 10 to 74 by 25 before the column measures it. With the old size,
  // the column would be 60 by 45 and "under" would start at 25, not 40.
  LayoutGroup::RebuildAll(*root);
  EXPECT_EQ(RectOf(row).Size(), glm::vec2(74, 25));
  EXPECT_EQ(RectOf(column).Size(), glm::vec2(5 + 74 + 5, 5 + 25 + 10 + 15 + 5));
  EXPECT_EQ(TopLeft(column, column->Find("under")), glm::vec2(5, 40));
}

}  // namespace
}  // namespace engine
