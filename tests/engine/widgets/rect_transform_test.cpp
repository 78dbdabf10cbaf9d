/*
 * Checks how anchors, pivot, size delta and anchored position become a rectangle, whether set by
 * calls or read from a template. Bounds are compared in the canvas root's space, with its origin
 * at the centre and y up, so nested rects are measured on one scale. The tests also read positions
 * back, since a rect can be moved through its plain local position too.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/template.hpp"
#include "engine/widgets/widget_components.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

class RectTransformTest : public WidgetTest {
 protected:
  /// Lower left and upper right corners in canvas space.
  std::pair<glm::vec2, glm::vec2> CanvasBounds(GameObject* object) {
    // Corner 0 is the lower left and corner 2 the upper right. Two opposite corners describe the
    // whole rect only while it is not rotated against the canvas.
    const auto corners = RectOf(object).WorldCorners();
    const RectTransform& canvas = RectOf(root);
    return {canvas.InverseTransformPoint(corners[0]), canvas.InverseTransformPoint(corners[2])};
  }
  void ExpectBounds(GameObject* object, glm::vec2 low, glm::vec2 high, const std::string& what) {
    const auto [min, max] = CanvasBounds(object);
    EXPECT_NEAR(min.x, low.x, 1e-3) << what;
    EXPECT_NEAR(min.y, low.y, 1e-3) << what;
    EXPECT_NEAR(max.x, high.x, 1e-3) << what;
    EXPECT_NEAR(max.y, high.y, 1e-3) << what;
  }
};

TEST_F(RectTransformTest, AnchorsPivotsAndStretchPlaceTheRectInItsParent) {
  GameObject* parent = Box("parent", nullptr, {400, 200}, {100, 50});
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 low, high;  // in canvas space; the parent spans (-100, -50) to (300, 150)
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {60, 45}, {160, 95}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {0, 0}, {-100, 100}, {0, 150}},
      {"bottom right, pivot at its own corner", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-10, 10}, {210, -40}, {290, 0}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-90, -40}, {290, 140}},
      {"stretched across, on the middle line", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 40}, {0, 0}, {-100, 50}, {300, 90}},
  };
  for (const Case& test : cases) {
    GameObject* child = scene.CreateObjectWith<RectTransform>(test.name, parent);
    RectTransform& rect = RectOf(child);
    // The size is the anchors' span of the parent plus the size delta, and the anchored position
    // offsets the pivot from its place between the anchors. For the margin case, 400 by 200 less
    // 20 each way is 380 by 180. For the bottom right case, the pivot lands at (300 - 10, -50 +
    // 10), and the 80 by 40 rect extends left and up from it.
    rect.SetAnchors(test.anchorMin, test.anchorMax);
    rect.SetPivot(test.pivot);
    rect.SetSizeDelta(test.sizeDelta);
    rect.SetAnchoredPosition(test.anchored);
    ExpectBounds(child, test.low, test.high, test.name);
    EXPECT_NEAR(rect.AnchoredPosition().x, test.anchored.x, 1e-3) << test.name;
    EXPECT_NEAR(rect.AnchoredPosition().y, test.anchored.y, 1e-3) << test.name;
  }
}

TEST_F(RectTransformTest, ResizingAParentMovesAnchoredChildrenAndStretchesStretchedOnesAllTheWayDown) {
  GameObject* parent = Box("parent", nullptr, {400, 200});
  GameObject* corner = Box("corner", parent, {100, 50});
  RectOf(corner).SetAnchors({0, 1}, {0, 1});
  RectOf(corner).SetPivot({0, 1});
  RectOf(corner).SetAnchoredPosition({10, -10});
  GameObject* fill = Box("fill", parent, {0, 0});
  RectOf(fill).StretchOverParent();
  GameObject* inner = Box("inner", fill, {20, 20});
  RectOf(inner).SetAnchors({1, 1}, {1, 1});
  RectOf(inner).SetAnchoredPosition({-10, -10});

  // Only the parent is touched and no frame runs before the checks, so the new bounds must hold as
  // soon as they are read. The parent's top right becomes (300, 150), which puts the centre of
  // inner at (290, 140).
  RectOf(parent).SetSizeDelta({600, 300});
  ExpectBounds(corner, {-290, 90}, {-190, 140}, "the corner follows the top left");
  ExpectBounds(fill, {-300, -150}, {300, 150}, "the fill stretches");
  ExpectBounds(inner, {280, 130}, {300, 150}, "what is in the fill follows its top right");
  EXPECT_EQ(RectOf(corner).AnchoredPosition(), glm::vec2(10, -10));

  // A plain move of the transform, as a tween makes, reads back as an anchored position.
  RectOf(corner).SetLocalPosition({0, 0, 0});
  EXPECT_EQ(RectOf(corner).AnchoredPosition(), glm::vec2(300, -150));
}

TEST_F(RectTransformTest, TemplatesPlaceRectsByAnchorsOrByAPlainPosition) {
  ComponentRegistry registry;
  RegisterWidgetComponents(registry);
  TemplateLibrary library;
  Instantiator instantiator{scene, registry, library};
  library.Add("UI/Panel", R"(
rect: {sizeDelta: [400, 200]}
children:
  title:
    rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [-20, 60], anchoredPosition: [0, -5]}
  badge:
    rect: {anchorMin: [1, 1], anchorMax: [1, 1], sizeDelta: [30, 30]}
  free:
    rect: {position: [12, 34], sizeDelta: [10, 10]}
)");
  GameObject* panel = instantiator.Instantiate("UI/Panel", root);
  // The title is 400 - 20 wide and hangs 5 below the panel's top at y 100, so it spans y 35 to 95.
  // The badge has no pivot set and is centred on the corner (200, 100), half of it outside the
  // panel.
  ExpectBounds(panel->Find("title"), {-190, 35}, {190, 95}, "title");
  ExpectBounds(panel->Find("badge"), {185, 85}, {215, 115}, "badge at the corner, anchored position 0");
  EXPECT_EQ(panel->Find("free")->GetTransform().LocalPosition(), glm::vec3(12, 34, 0));
}

}  // namespace
}  // namespace engine
