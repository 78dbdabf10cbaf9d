/*
 * Points the player at one control by covering the rest of the screen with four panels, leaving a
 * hole over the target with the finger at its centre. OnShow raises the target's canvas and
 * remembers it in _canvas, so that Lower can undo this at the next show or on hide. Follow runs at
 * the show and at each Update and lays out the panels from the target's current corners. Without
 * an active target, panels and finger are switched off.
 */
#include "ui/tutorial/tutorial_screen.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void TutorialScreen::Describe(engine::Fields& fields) {
  fields.Object("finger", _finger);
  fields.Object("top", _top);
  fields.Object("bottom", _bottom);
  fields.Object("left", _left);
  fields.Object("right", _right);
}

void TutorialScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<TutorialScreenData>(data);
  if (!record) return;
  // A second show points somewhere else: the control raised for the first goes back down.
  Lower();
  _screenData = *record;
  if (_finger) _finger->SetLocalRotation(_screenData.FingerDegree);
  if (engine::RectTransform* target = _screenData.Target.Get()) {
    // Only a target with a canvas of its own can be raised. For any other, _canvas stays empty and
    // the hole alone marks it.
    if (auto* canvas = target->GetGameObject().GetComponent<engine::Canvas>()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(RaisedSortingOrder);
      _canvas = canvas;
    }
  }
  Follow();
}

void TutorialScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  Lower();
  // With the record empty Follow finds no target, so an Update after the hide cannot switch the
  // panels back on.
  _screenData = {};
  SetBlocking(false);
}

// Sets fixed values, no override and order 0, rather than the ones from before the raise, so a
// target should have these at rest. A second call does nothing, since _canvas is empty by then.
void TutorialScreen::Lower() {
  if (engine::Canvas* canvas = _canvas.Get()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
  }
  _canvas.Reset();
}

void TutorialScreen::Update() { Follow(); }

// The control may move (a list scrolls, a panel slides in), so the hole and the finger follow it each frame.
void TutorialScreen::Follow() {
  engine::RectTransform* target = _screenData.Target.Get();
  // A target that is gone or inactive lifts the block, or the player would face panels with no
  // control to reach. Once an inactive target is active again, the next Update restores it.
  if (!target || !target->GetGameObject().ActiveInHierarchy()) {
    SetBlocking(false);
    return;
  }
  auto& own = GetGameObject().GetTransformAs<engine::RectTransform>();
  const auto screen = own.WorldCorners();
  const auto corners = target->WorldCorners();
  // Taking the extremes of all corners gives an upright box even for a rotated or mirrored target,
  // where corner 0 need not be the lowest.
  glm::vec2 low = corners[0];
  glm::vec2 high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  glm::vec2 screenLow = screen[0];
  glm::vec2 screenHigh = screen[0];
  for (const glm::vec2& corner : screen) {
    screenLow = glm::min(screenLow, corner);
    screenHigh = glm::max(screenHigh, corner);
  }
  // The floor prevents a division by zero while the screen has no size.
  const glm::vec2 size = glm::max(screenHigh - screenLow, glm::vec2(1e-4f));
  // The hole in fractions of the screen: on a screen from 0 to 1000, a target from 400 to 600
  // gives 0.4 to 0.6. The clamp cuts a target that reaches past the edge, so no panel gets anchors
  // outside 0 to 1.
  const glm::vec2 holeLow = glm::clamp((low - screenLow) / size, glm::vec2(0), glm::vec2(1));
  const glm::vec2 holeHigh = glm::clamp((high - screenLow) / size, glm::vec2(0), glm::vec2(1));
  const auto place = [](const Ref<engine::GameObject>& panel, glm::vec2 min, glm::vec2 max) {
    if (!panel) return;
    auto& rect = panel->GetTransformAs<engine::RectTransform>();
    rect.SetAnchors(min, max);
    // With no extra size and no offset, the panel covers exactly the area between its anchors.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
  };
  // Top and bottom take the full width, left and right only the band beside the hole, so the
  // panels do not overlap. For a hole of x 0.4 to 0.6 and y 0.2 to 0.3, the top covers y 0.3 to 1
  // and the left x 0 to 0.4 within y 0.2 to 0.3.
  place(_top, {0, holeHigh.y}, {1, 1});
  place(_bottom, {0, 0}, {1, holeLow.y});
  place(_left, {0, holeLow.y}, {holeLow.x, holeHigh.y});
  place(_right, {holeHigh.x, holeLow.y}, {1, holeHigh.y});
  if (_finger) {
    // Uses the world box before the clamp, so the finger stays at the target's true centre even
    // when part of it is off the screen.
    const glm::vec2 centre = (low + high) * 0.5f;
    _finger->SetPosition({centre.x, centre.y, 0});
  }
  SetBlocking(true);
}

void TutorialScreen::SetBlocking(bool blocking) {
  _blocking = blocking;
  for (const Ref<engine::GameObject>* part : {&_top, &_bottom, &_left, &_right}) {
    if (*part) (*part)->SetActive(blocking);
  }
  if (_finger) _finger->GetGameObject().SetActive(blocking);
}

}  // namespace stelvane
