/*
 * Checks which object a touch hits, which handlers hear of it and in what order, and how taps and
 * drags share one press. Tests build a small tree of images, then either ask Raycast directly or
 * send Press, Move and Release and read the journal that Recorder components fill. Scroll tests
 * also run frames, because the movement after a release happens over time. One test goes through
 * Input instead, polling it and feeding the result to the event system.
 */
#include "engine/widgets/event_system.hpp"

#include "engine/input/input.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_mask.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

/// Writes down every pointer event it gets.
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  // The journal belongs to the test and must outlive the component. Recorders may share one, which
  // shows the order of events across objects.
  explicit Recorder(std::vector<std::string>* journal) : _journal(journal) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { _journal->push_back(GetGameObject().Name() + " " + what); }
  std::vector<std::string>* _journal;
};

using EventSystemTest = WidgetTest;

TEST_F(EventSystemTest, HitsGoByCanvasOrderThenByReverseDrawingOrder) {
  GameObject* back = ImageBox("back", nullptr, {300, 300});
  GameObject* front = ImageBox("front", nullptr, {100, 100});  // drawn later, so in front
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front);
  // Sizes are centred: front reaches 50 to each side and back reaches 150, so 120 is over back
  // alone and 200 is over neither.
  EXPECT_EQ(events.Raycast(Screen({120, 0})), back);
  EXPECT_EQ(events.Raycast(Screen({200, 0})), nullptr);

  // A transparent graphic still takes touches.
  front->GetComponent<Image>()->SetColor(Color::Clear());
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front);

  // A nested canvas with a higher order is in front of everything drawn later on a lower one.
  GameObject* dialog = Box("dialog", back, {300, 300});
  dialog->AddComponent<Canvas>()->SetOverrideSorting(true);
  // Both steps matter: the order counts only while the canvas overrides its parent's sorting.
  dialog->GetComponent<Canvas>()->SetSortingOrder(300);
  GameObject* dialogImage = ImageBox("dialogImage", dialog, {50, 50});
  EXPECT_EQ(events.Raycast(Screen({0, 0})), dialogImage);
  // Without overriding, the nested canvas is part of its parent's and draws in hierarchy order again.
  dialog->GetComponent<Canvas>()->SetOverrideSorting(false);
  // The dialog is a child of back, so in hierarchy order it is drawn before front and lies behind
  // it.
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front);

  // Root canvases sort against each other.
  GameObject* overlay = scene.CreateObjectWith<RectTransform>("overlay");
  Canvas::FitToScreen(RectOf(overlay), events.Screen());
  overlay->AddComponent<Canvas>()->SetSortingOrder(-1);
  GameObject* under = ImageBox("under", overlay, {1000, 1000});
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front) << "a lower root canvas is behind";
  // At 400 only the 1000-wide image is left, so the lower canvas gets the touch.
  EXPECT_EQ(events.Raycast(Screen({400, 0})), under);
}

TEST_F(EventSystemTest, WhatLetsTouchesThroughAndWhatStopsThem) {
  GameObject* back = ImageBox("back", nullptr, {400, 400});
  GameObject* panel = Box("panel", nullptr, {400, 400});
  GameObject* front = ImageBox("front", panel, {200, 200});
  ASSERT_EQ(events.Raycast(Screen({0, 0})), front);

  front->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(events.Raycast(Screen({0, 0})), back) << "not a raycast target";
  front->GetComponent<Image>()->SetRaycastTarget(true);

  auto* group = panel->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(events.Raycast(Screen({0, 0})), back) << "a group that lets touches through";
  group->SetBlocksRaycasts(true);
  // Alpha affects drawing only; whether touches are blocked is a separate setting.
  group->SetAlpha(0);
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front) << "an invisible group still blocks";

  front->SetActive(false);
  EXPECT_EQ(events.Raycast(Screen({0, 0})), back) << "an inactive object";
  front->SetActive(true);

  // A mask clips touches as it clips drawing.
  RectOf(panel).SetSizeDelta({100, 100});
  panel->AddComponent<RectMask>();
  EXPECT_EQ(events.Raycast(Screen({0, 0})), front);
  // The panel now ends at 50, while front still reaches 100. The point at 80 is over front but
  // outside the mask, so the touch falls through to back.
  EXPECT_EQ(events.Raycast(Screen({80, 0})), back);
}

TEST_F(EventSystemTest, APressEntersGoesDownAndAReleaseOnTheSameThingClicksThenExits) {
  std::vector<std::string> journal;
  GameObject* card = ImageBox("card", nullptr, {400, 400});
  card->AddComponent<Recorder>(&journal);
  GameObject* icon = ImageBox("icon", card, {100, 100});  // no handlers: events go up to the card
  GameObject* other = ImageBox("other", nullptr, {100, 100}, {300, 0});
  other->AddComponent<Recorder>(&journal);
  (void)icon;

  events.Press(Screen({0, 0}));
  // Release need not be at the exact spot of the press; being over the same handler is enough for
  // a click. The exit follows because a lifted finger is over nothing.
  events.Release(Screen({5, 5}));
  EXPECT_EQ(journal, (std::vector<std::string>{"card enter", "card down", "card up", "card click", "card exit"}));

  // Sliding off onto something else: the press ends where it began, and nothing is clicked.
  journal.clear();
  events.Press(Screen({0, 0}));
  // The card ends at 200 and the other image covers 250 to 350, so this one move brings the exit
  // and the enter. The up still goes to the card, which took the press.
  events.Move(Screen({300, 0}));
  events.Release(Screen({300, 0}));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"card enter", "card down", "card exit", "other enter", "card up", "other exit"}));
}

TEST_F(EventSystemTest, AButtonInsideAScrollViewClicksOnATapAndLetsTheViewDragOtherwise) {
  GameObject* view = ImageBox("view", nullptr, {400, 400});
  view->AddComponent<RectMask>();
  GameObject* content = Box("content", view, {400, 1200});
  // With anchors and pivot at the top edge, position 0 shows the start of the content, and a
  // growing y scrolls towards its end.
  RectOf(content).SetAnchors({0.5f, 1}, {0.5f, 1});
  RectOf(content).SetPivot({0.5f, 1});
  RectOf(content).SetAnchoredPosition({0, 0});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetContent(&RectOf(content));
  scroll->SetHorizontal(false);
  GameObject* buttonObject = ImageBox("button", content, {300, 100});
  RectOf(buttonObject).SetAnchors({0.5f, 1}, {0.5f, 1});
  RectOf(buttonObject).SetAnchoredPosition({0, -100});
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add(buttonObject->GetHandle(), [&] { ++clicks; });

  // The button's centre is 100 below the view's top, at canvas y 100.
  events.Press(Screen({0, 100}));
  EXPECT_TRUE(button->IsPressed());
  events.Move(Screen({0, 104}));
  events.Release(Screen({0, 104}));
  EXPECT_EQ(clicks, 1) << "a tap that wobbles less than the drag threshold";
  EXPECT_EQ(RectOf(content).AnchoredPosition().y, 0) << "no drag";

  // The finger travels 150, of which the content follows 125. Once the drag is recognised, the
  // button loses its press, so the release cannot click it.
  Swipe({0, 100}, {0, 250});
  EXPECT_EQ(clicks, 1) << "a drag clicks nothing";
  EXPECT_FALSE(button->IsPressed()) << "the press gave way to the drag";
  // The first step of 25 pixels went to telling a drag from a tap.
  EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 125, 1e-3) << "the view followed the finger";

  // The flick carries on, slows down, and the view stays in its range.
  const float released = RectOf(content).AnchoredPosition().y;
  Frame();
  EXPECT_GT(RectOf(content).AnchoredPosition().y, released);
  // Long enough for the flick to die out; the velocity must reach exactly zero rather than creep
  // on.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
  // The content is 1200 high and the view 400, so it can scroll by 800 at most. The small margins
  // allow for float rounding.
  EXPECT_LE(RectOf(content).AnchoredPosition().y, 800.01f);
  EXPECT_GE(RectOf(content).AnchoredPosition().y, -0.01f);
}

TEST_F(EventSystemTest, ContentPulledPastItsEdgeSpringsBack) {
  GameObject* view = ImageBox("view", nullptr, {400, 400});
  GameObject* content = Box("content", view, {400, 1200});
  RectOf(content).SetAnchors({0.5f, 1}, {0.5f, 1});
  RectOf(content).SetPivot({0.5f, 1});
  RectOf(content).SetAnchoredPosition({0, 0});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetContent(&RectOf(content));
  scroll->SetHorizontal(false);

  // Pulling the top of the content down by 200 moves it less than that.
  events.Press(Screen({0, 150}));
  // Four moves of 50 take the finger from 150 down to -50.
  for (int i = 1; i <= 4; ++i) events.Move(Screen({0, 150.0f - 50 * i}));
  const float pulled = RectOf(content).AnchoredPosition().y;
  EXPECT_LT(pulled, 0);
  // The content already stands at its top edge, so it gives way with resistance and stays short of
  // the finger's 200.
  EXPECT_GT(pulled, -200);
  events.Release(Screen({0, -50}));
  for (int i = 0; i < 120; ++i) Frame();
  // After the release the frames bring it back to the edge, with half a unit allowed for the tail
  // of the movement.
  EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 0, 0.5f);
}

TEST_F(EventSystemTest, TheFramesInputDrivesItAndAPauseMidPressClicksNothing) {
  GameObject* object = ImageBox("button", nullptr, {200, 200});
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add(object->GetHandle(), [&] { ++clicks; });
  Input input;
  auto frame = [&] {
    // Poll has to come first, so that Feed sees the presses and releases made since the last
    // frame.
    input.Poll();
    events.Feed(input);
  };
  input.Press(Screen({0, 0}));
  frame();
  input.Release();
  frame();
  EXPECT_EQ(clicks, 1);

  input.Press(Screen({0, 0}));
  frame();
  // Going to the background drops the press, so the later release has nothing to complete and the
  // count stays at 1.
  input.InjectBackground();
  frame();
  EXPECT_FALSE(events.Pressed());
  input.InjectForeground();
  input.Release();
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  struct Thrower : Component, PointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken"); }
  };
  std::vector<std::string> journal;
  GameObject* card = ImageBox("card", nullptr, {100, 100});
  // Thrower and Recorder sit on the same object, so both are due the same down event.
  card->AddComponent<Thrower>();
  card->AddComponent<Recorder>(&journal);
  events.Press(Screen({0, 0}));
  events.Release(Screen({0, 0}));
  // Enter, down, up, click and exit: the exception cost the recorder none of them.
  EXPECT_EQ(journal.size(), 5u);
  // Thrower handles only the down event, so one press gives one logged error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

}  // namespace
}  // namespace engine
