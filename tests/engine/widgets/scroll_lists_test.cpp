#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/template.hpp"
#include "engine/widgets/rect_mask.hpp"
#include "engine/widgets/recycled_grid.hpp"
#include "engine/widgets/snap_list.hpp"
#include "engine/widgets/widget_components.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

class SnapListTest : public WidgetTest {
 protected:
  SnapListTest() {
    GameObject* view = ImageBox("view", nullptr, {400, 300});
    view->AddComponent<RectMask>();
    GameObject* content = Box("content", view, {2000, 300});
    RectOf(content).SetAnchors({0, 0.5f}, {0, 0.5f});
    RectOf(content).SetPivot({0, 0.5f});
    RectOf(content).SetAnchoredPosition({0, 0});
    for (int i = 0; i < 5; ++i) {
      GameObject* panel = Box("panel" + std::to_string(i), content, {400, 300});
      RectOf(panel).SetAnchors({0, 0.5f}, {0, 0.5f});
      RectOf(panel).SetPivot({0, 0.5f});
      RectOf(panel).SetAnchoredPosition({400.0f * i, 0});
    }
    snap = view->AddComponent<SnapList>();
    snap->SetContent(&RectOf(content));
    snap->OnPanelCentered().Add(view->GetHandle(), [this](int centred, int) { reports.push_back(centred); });
  }
  /// Runs frames until the list rests; false if it never does.
  bool Settle() {
    for (int i = 0; i < 300; ++i) {
      Frame();
      if (snap->AtRest()) return true;
    }
    return false;
  }

  SnapList* snap = nullptr;
  std::vector<int> reports;
};

TEST_F(SnapListTest, ReportsTheCentredPanelOnlyAtRestAndNeverThePanelItStartsOn) {
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(reports.empty()) << "the first panel is where it starts";
  EXPECT_EQ(snap->CenteredPanel(), 0);

  // A slow drag of more than half a panel, released: it glides on to the next and reports once, at rest.
  events.Press(Screen({150, 0}));
  for (int i = 1; i <= 30; ++i) {
    events.Move(Screen({150.0f - 10 * i, 0}));
    Frame(0.05);
  }
  events.Release(Screen({-150, 0}));
  Frame();
  EXPECT_TRUE(reports.empty()) << "still moving";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(reports, std::vector<int>{1});
  EXPECT_NEAR(RectOf(snap->Content()->GetGameObject().Parent()).Size().x, 400, 1e-3);
  EXPECT_NEAR(snap->Content()->AnchoredPosition().x, -400, 1e-3) << "rests exactly on the panel";

  // A quick flick a short way goes on to the next panel.
  Swipe({0, 0}, {-180, 0}, 3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(reports, (std::vector<int>{1, 2}));

  // Dragging a little and letting go drifts back to the same panel, which is no news.
  events.Press(Screen({0, 0}));
  for (int i = 1; i <= 10; ++i) {
    events.Move(Screen({4.0f * i, 0}));
    Frame(0.1);
  }
  events.Release(Screen({40, 0}));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(reports, (std::vector<int>{1, 2}));

  // Back to the first panel is reported like any other; a jump reports nothing.
  snap->GoToPanel(0);
  ASSERT_TRUE(Settle());
  snap->GoToPanel(4, false);
  Frame();
  EXPECT_EQ(snap->CenteredPanel(), 4);
  EXPECT_EQ(reports, (std::vector<int>{1, 2, 0}));
}

/// A cell that remembers what it was bound to and the service its container gave it.
struct CellService {
  int made = 0;
};
class CellView : public Component {
 public:
  CellView() = default;
  void Awake() override { ++_service->made; }
  Injected<CellService> _service;
  int index = -1;
};

class RecycledGridTest : public WidgetTest {
 protected:
  RecycledGridTest() {
    registry.Register<CellView>("CellView");
    RegisterWidgetComponents(registry);
    library.Add("UI/Cell", "rect: {sizeDelta: [100, 100]}\ncomponents: {CellView: {}}\n");
    container.BindInstance(&instantiator);
    container.BindInstance(&service);

    GameObject* view = ImageBox("view", nullptr, {400, 400});
    view->AddComponent<RectMask>();
    content = Box("content", view, {0, 0});
    RectOf(content).SetAnchors({0, 1}, {1, 1});
    RectOf(content).SetPivot({0.5f, 1});
    RectOf(content).SetAnchoredPosition({0, 0});
    grid = view->AddComponent<RecycledGrid>();
    grid->SetContent(&RectOf(content));
    grid->SetCellTemplate("UI/Cell");
    grid->SetCellSize({100, 100});
    grid->SetLineLength(4);
  }
  void ExpectCellsMatchTheirIndices() {
    for (int index : grid->ShownIndices()) {
      GameObject* cell = grid->CellAt(index);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->ActiveSelf());
      EXPECT_EQ(cell->GetComponent<CellView>()->index, index);
      // Row by row from the top left of the content.
      const glm::vec2 at = RectOf(cell).AnchoredPosition();
      EXPECT_EQ(at, glm::vec2(50 + 100 * (index % 4), -50 - 100 * (index / 4))) << index;
    }
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
  }

  ComponentRegistry registry;
  TemplateLibrary library;
  Instantiator instantiator{scene, registry, library};
  CellService service;
  GameObject* content = nullptr;
  RecycledGrid* grid = nullptr;
};

TEST_F(RecycledGridTest, KeepsOnlyTheCellsInViewAndRebindsPooledOnesWhileScrolling) {
  grid->SetSource(root->GetHandle(), 100,
                  [](GameObject& cell, int index) { cell.GetComponent<CellView>()->index = index; });
  EXPECT_EQ(RectOf(content).Size().y, 2500) << "25 rows of 100";
  EXPECT_EQ(grid->ShownIndices(), Range(0, 15));
  EXPECT_EQ(service.made, 16) << "cells come through the container with their collaborators";
  ExpectCellsMatchTheirIndices();

  // Scrolled 250 down, rows 2 to 6 show.
  RectOf(content).SetAnchoredPosition({0, 250});
  grid->Rebuild();
  EXPECT_EQ(grid->ShownIndices(), Range(8, 27));
  EXPECT_EQ(grid->MadeCount(), 20u) << "the rows that left were reused";
  ExpectCellsMatchTheirIndices();

  // A drag all the way to the end and back makes nothing new.
  Swipe({0, -150}, {0, 150});
  for (int i = 0; i < 30; ++i) Frame();
  grid->ScrollToIndex(96);
  EXPECT_EQ(grid->ShownIndices(), Range(84, 99)) << "the end of the content stops at the view's bottom";
  grid->ScrollToIndex(0);
  EXPECT_EQ(grid->ShownIndices(), Range(0, 15));
  EXPECT_EQ(grid->MadeCount(), 20u);
  ExpectCellsMatchTheirIndices();

  // Fewer entries: the cells past the end go back to the pool.
  grid->SetCount(6, true);
  EXPECT_EQ(grid->ShownIndices(), Range(0, 5));
  EXPECT_EQ(RectOf(content).Size().y, 200);
  ExpectCellsMatchTheirIndices();
}

TEST_F(RecycledGridTest, ABinderWhoseOwnerIsGoneIsNotCalled) {
  GameObject* owner = scene.CreateObject("owner");
  int calls = 0;
  grid->SetSource(owner->GetHandle(), 8, [&](GameObject&, int) { ++calls; });
  EXPECT_EQ(calls, 8);
  scene.Destroy(owner);
  scene.FlushDestroyed();
  grid->RefreshShownCells();
  EXPECT_EQ(calls, 8);
}

}  // namespace
}  // namespace engine
