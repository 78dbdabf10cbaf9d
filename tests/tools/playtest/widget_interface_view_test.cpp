/*
 * Checks the view that reads places, texts and touch order from real widgets, first by direct
 * questions and then through FindTapTarget. The fixture builds a root canvas as large as the
 * screen and hangs boxes on it in canvas points, while the view answers in screen points with y
 * running down. Canvas and view are both given a default ScreenSpace, which is what makes their
 * numbers agree.
 */
#include "playtest/widget_interface_view.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "playtest/tap_target.hpp"

namespace playtest {
namespace {

using testing::HasSubstr;

class Clickable final : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override {}
};

// A screen-sized root canvas; canvas points have their origin at the screen's centre, y up.
class WidgetInterfaceViewTest : public testing::Test {
 protected:
  WidgetInterfaceViewTest() {
    _log.SetEnabled(false);
    _scene.SetContainer(&_container);
    _root = _scene.CreateObjectWith<engine::RectTransform>("UIRoot");
    engine::Canvas::FitToScreen(_root->GetTransformAs<engine::RectTransform>(), engine::ScreenSpace{});
    _root->AddComponent<engine::Canvas>();
  }
  // Runs before the members are destroyed, so the scene shuts down while its container, clock and
  // log still exist.
  ~WidgetInterfaceViewTest() override { _scene.Shutdown(); }

  // A null parent puts the box directly under the root.
  engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    engine::GameObject* object = _scene.CreateObjectWith<engine::RectTransform>(name, parent ? parent : _root);
    auto& rect = object->GetTransformAs<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    object->AddComponent<engine::Image>();
    return object;
  }
  engine::GameObject* ButtonBox(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                glm::vec2 at = {0, 0}) {
    engine::GameObject* object = Box(name, parent, size, at);
    // The click handler is what makes a box tappable; a plain Box has only an image.
    object->AddComponent<Clickable>();
    return object;
  }

  engine::Log _log;
  engine::FrameClock _clock;
  engine::Container _container{_log};
  engine::Scene _scene{_log, _clock};
  engine::GameObject* _root = nullptr;
  WidgetInterfaceView _view{_scene, engine::ScreenSpace{}};
};

TEST_F(WidgetInterfaceViewTest, DescribesBoxesTapsAndTexts) {
  engine::GameObject* button = ButtonBox("startButton", nullptr, {200, 100}, {100, 50});
  engine::GameObject* label = Box("levelText", nullptr, {300, 80});
  label->AddComponent<engine::Label>()->SetText("Stage 2");

  // The screen's centre is (540, 960). The box's centre is 100 to the right and 50 up, at (640,
  // 910), and taking off half the size gives the corner (540, 860).
  EXPECT_EQ(_view.ScreenRect(*button), glm::vec4(540, 860, 200, 100));
  EXPECT_TRUE(_view.Tappable(*button));
  EXPECT_FALSE(_view.Tappable(*label));
  EXPECT_EQ(_view.Text(*label)->text, "Stage 2");
  EXPECT_FALSE(_view.Text(*button));
  // The label was added later but starts at y = 920, so it does not cover this point.
  EXPECT_EQ(_view.HitAt({640, 910}), button);
}

TEST_F(WidgetInterfaceViewTest, TapsGoToTheFrontMostMatchAndNeverThroughACover) {
  engine::GameObject* home = Box("home", nullptr, {1080, 1920});
  ButtonBox("okButton", home, {200, 100}, {0, -400});
  engine::GameObject* dialog = Box("dialog", nullptr, {600, 600});
  // Without its own sorting the dialog would be drawn in hierarchy order, and the box added after
  // it would lie in front.
  dialog->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
  dialog->GetComponent<engine::Canvas>()->SetSortingOrder(10);
  engine::GameObject* dialogOk = ButtonBox("okButton", dialog, {200, 100});
  // Drawn after the dialog in the hierarchy, but on the lower canvas: behind it.
  ButtonBox("later", nullptr, {100, 100});

  const TapTarget target = FindTapTarget(_scene, _view, "okButton");
  ASSERT_TRUE(target) << target.error;
  EXPECT_EQ(target.path, dialogOk->Path());
  EXPECT_EQ(target.point, glm::vec2(540, 960));
  // The home button's centre is at y = 960 + 400 = 1360, below the dialog, which ends at 960 + 300
  // = 1260.
  EXPECT_TRUE(FindTapTarget(_scene, _view, "home/okButton")) << "nothing covers the home button's centre";

  // This box shares its centre with the dialog's button, so the error names that button as the one
  // the touch would reach.
  EXPECT_THAT(FindTapTarget(_scene, _view, "later").error, HasSubstr("would reach UIRoot/dialog/okButton"));
}

}  // namespace
}  // namespace playtest
