/*
 * Drives toggles and a slider with simulated presses on a canvas and checks their state together
 * with the notifications they send. Positions are given from the canvas centre, and Screen turns
 * them into what the event system takes. Values set from code go through the same rules as the
 * pointer: the group may refuse them and the slider clamps them.
 */
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/toggle_group.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, TogglesInAGroupKeepExactlyOneOnUnlessTheGroupAllowsNone) {
  GameObject* tabs = Box("tabs", nullptr, {600, 100});
  auto* group = tabs->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* object = ImageBox("tab" + std::to_string(i), tabs, {200, 100}, {-200.0f + 200 * i, 0});
    GameObject* mark = Box("mark", object, {50, 50});
    auto* toggle = object->AddComponent<Toggle>();
    // The first tab is on before it joins, so the group starts with one on.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    toggles.push_back(toggle);
    (void)mark;
    toggle->OnValueChanged().Add(
        object->GetHandle(), [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
  }
  auto tap = [&](int i) {
    events.Press(Screen({-200.0f + 200 * i, 0}));
    events.Release(Screen({-200.0f + 200 * i, 0}));
  };
  tap(2);
  // The old tab reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  changes.clear();
  tap(2);
  EXPECT_TRUE(changes.empty()) << "the last one on stays on";
  toggles[2]->SetIsOn(false);
  EXPECT_TRUE(toggles[2]->IsOn()) << "also when told from code";

  group->SetAllowSwitchOff(true);
  tap(2);
  // Once none is allowed, a tap on the toggle that is on turns it off.
  EXPECT_FALSE(group->AnyOn());

  // A group that is not interactable locks its toggles.
  tabs->AddComponent<CanvasGroup>()->SetInteractable(false);
  tap(1);
  EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ControlsTest, ASliderTakesItsValueFromThePointerAndShowsItWithItsFillAndHandle) {
  GameObject* object = ImageBox("slider", nullptr, {400, 40});
  GameObject* area = Box("fillArea", object, {0, 0});
  RectOf(area).StretchOverParent();
  GameObject* fill = Box("fill", area, {0, 0});
  // The fill has no size of its own and follows its anchors, so moving the right anchor sets its
  // width.
  RectOf(fill).SetAnchors({0, 0}, {1, 1});
  RectOf(fill).SetSizeDelta({0, 0});
  GameObject* handleArea = Box("handleArea", object, {0, 0});
  RectOf(handleArea).StretchOverParent();
  GameObject* handle = Box("handle", handleArea, {40, 40});
  auto* slider = object->AddComponent<Slider>();
  slider->SetFillRect(&RectOf(fill));
  slider->SetHandleRect(&RectOf(handle));
  slider->SetRange(0, 20);
  std::vector<float> values;
  slider->OnValueChanged().Add(object->GetHandle(), [&](float value) { values.push_back(value); });

  slider->SetValue(14);
  // 14 out of 20 is 0.7 of the way along.
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMax().x, 0.7f);
  EXPECT_FLOAT_EQ(RectOf(handle).AnchorMin().x, 0.7f);
  slider->SetValue(99);
  EXPECT_EQ(slider->Value(), 20) << "clamped";

  // A press a quarter of the way along, then a drag to three quarters.
  slider->SetWholeNumbers(true);
  // The slider is 400 wide and runs from -200 to 200, so -100 is a quarter of it: 0.25 * 20 = 5.
  events.Press(Screen({-100, 0}));
  EXPECT_EQ(slider->Value(), 5);
  events.Move(Screen({0, 0}));
  events.Move(Screen({100, 0}));
  events.Release(Screen({100, 0}));
  EXPECT_EQ(slider->Value(), 15);
  // The 99 is reported as 20, after clamping, and the release adds no entry because the value is
  // already 15.
  EXPECT_EQ(values, (std::vector<float>{14, 20, 5, 10, 15}));
}

}  // namespace
}  // namespace engine
