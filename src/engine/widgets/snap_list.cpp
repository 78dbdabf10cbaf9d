/*
 * Moves a row of panels by shifting the content, so that a chosen panel's centre meets the
 * viewport's centre. The end of a drag picks a panel and hands it to GoToPanel, which either jumps
 * there or sets _target for AfterStep to glide to step by step, until Settle ends the glide.
 * _target is -1 when no glide is pending, and _settled is -1 until a first resting panel is known.
 * Indices count live panels only, so they shift when a child is hidden or destroyed.
 */
#include "engine/widgets/snap_list.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SnapList::SnapList() {
  SetVertical(false);
  // The list does its own settling; inertia would only fight it.
  SetInertia(false);
  // Every place it rests is a panel, so there is no edge to spring back from.
  SetMovementType(MovementType::Unrestricted);
}

int SnapList::PanelCount() const {
  const RectTransform* content = Content();
  if (!content) return 0;
  int count = 0;
  const GameObject& object = content->GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.Child(i);
    if (child->ActiveSelf() && !child->DestroyRequested()) ++count;
  }
  return count;
}

// The index counts down over live children alone. With A, a hidden B and C, Panel(1) passes A,
// skips B and returns C.
GameObject* SnapList::Panel(int index) const {
  const RectTransform* content = Content();
  if (!content || index < 0) return nullptr;
  const GameObject& object = content->GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.Child(i);
    if (!child->ActiveSelf() || child->DestroyRequested()) continue;
    if (index-- == 0) return child;
  }
  return nullptr;
}

// Measures the panel's centre in viewport space and shifts the content by the horizontal gap. With
// the view's centre at 200 and the panel's at 500, the delta is -300, so the content goes left. If
// there is no such panel, the current position comes back and nothing would move.
glm::vec2 SnapList::PositionFor(int index) const {
  RectTransform* content = Content();
  GameObject* panel = Panel(index);
  if (!content || !panel) return content ? content->AnchoredPosition() : glm::vec2(0);
  const RectTransform& view = Viewport();
  glm::vec2 centre{0, 0};
  if (auto* rect = dynamic_cast<RectTransform*>(&panel->GetTransform())) {
    centre = view.InverseTransformPoint(rect->TransformPoint(rect->Rect().Center()));
  } else {
    const glm::vec3 at = panel->GetTransform().Position();
    centre = view.InverseTransformPoint({at.x, at.y});
  }
  const glm::vec2 delta{view.Rect().Center().x - centre.x, 0};
  return content->AnchoredPosition() + ViewToContentParent(delta);
}

int SnapList::CenteredPanel() const {
  RectTransform* content = Content();
  const int count = PanelCount();
  if (!content || count == 0) return -1;
  const float now = content->AnchoredPosition().x;
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const float distance = std::abs(PositionFor(i).x - now);
    // The strict comparison gives a tie to the lower index.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// An index out of range is clamped, which OnDragEnded relies on when a flick steps past either
// end. A jump records _settled itself, so Settle has nothing new to report for that panel.
void SnapList::GoToPanel(int index, bool animate) {
  const int count = PanelCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  StopMovement();
  if (!animate) {
    SetContentPosition(PositionFor(index));
    _target = -1;
    _settled = index;
    return;
  }
  _target = index;
  _snapVelocity = {0, 0};
}

void SnapList::OnDragEnded() {
  const int count = PanelCount();
  if (count == 0) return;
  // The velocity and the nearest panel are read before GoToPanel stops the movement.
  int index = CenteredPanel();
  const float speed = Velocity().x;
  if (std::abs(speed) > _flickSpeed) {
    // Content moving left brings the next panel in.
    const float here = Content()->AnchoredPosition().x, centred = PositionFor(index).x;
    // Steps on only if the nearest panel is not already ahead in the flick's direction. With
    // panels centred at 0, -300 and -600, a fast left release at -100 goes from panel 0 to panel
    // 1, while one at -200 is nearest to panel 1 and stays with it, so none is skipped.
    if (speed < 0 && centred >= here) index += 1;
    if (speed > 0 && centred <= here) index -= 1;
  }
  GoToPanel(index, true);
}

void SnapList::AfterStep(float dt) {
  // Where it first rests, on starting or after its panels were rebuilt, is not news.
  if (_settled < 0 && AtRest() && PanelCount() > 0) _settled = CenteredPanel();
  if (Dragging() || _target < 0) return;
  RectTransform* content = Content();
  if (!content) return;
  // Panels may have gone during the glide. The target falls back to the last one, or to -1 when
  // none are left.
  if (_target >= PanelCount()) _target = PanelCount() - 1;
  if (_target < 0) return;
  const float goal = PositionFor(_target).x;
  glm::vec2 position = content->AnchoredPosition();
  const float change = goal - position.x;
  // A critically damped glide, ending exactly on the panel.
  const float omega = 2 / std::max(_snapTime, 0.0001f);
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float temp = (_snapVelocity.x - omega * -change) * dt;
  _snapVelocity.x = (_snapVelocity.x - omega * temp) * decay;
  float next = goal + (-change + temp) * decay;
  // Lands when the step would pass the goal or ends within half a unit of it. Assigning goal
  // itself makes the equality test below exact: with a goal of 100, 99.6 becomes 100.
  if ((change > 0) == (next > goal) || std::abs(goal - next) < 0.5f) next = goal;
  position.x = next;
  SetContentPosition(position);
  if (next == goal) Settle(_target);
}

// Gliding back to the panel it already rested on reports nothing. The event comes last, after the
// state is cleared, so a listener can call GoToPanel without its new target being wiped.
void SnapList::Settle(int index) {
  const int aimed = _target;
  _target = -1;
  _snapVelocity = {0, 0};
  StopMovement();
  const bool first = _settled < 0;
  if (index == _settled) return;
  _settled = index;
  if (first) return;
  _onPanelCentered.Invoke(index, aimed);
}

void SnapList::AddPanel(GameObject& panel, int index) {
  RectTransform* content = Content();
  if (!content) return;
  panel.SetParent(&content->GetGameObject(), false);
  if (index >= 0) panel.SetSiblingIndex(static_cast<std::size_t>(index));
}

GameObject* SnapList::AddPanelFromTemplate(std::string_view address, int index) {
  RectTransform* content = Content();
  if (!content || !_instantiator) {
    GetScene().GetLog().Error("The snap list '{}' cannot make panels: it has no {}", GetGameObject().Path(),
                              content ? "instantiator" : "content");
    return nullptr;
  }
  GameObject* panel = _instantiator->Instantiate(address, &content->GetGameObject());
  if (panel && index >= 0) panel->SetSiblingIndex(static_cast<std::size_t>(index));
  return panel;
}

void SnapList::RemoveAllPanels() {
  RectTransform* content = Content();
  if (!content) return;
  GameObject& object = content->GetGameObject();
  for (std::size_t i = object.ChildCount(); i-- > 0;) {
    GameObject* child = object.Child(i);
    // Out of the count at once, though destroyed only at the end of the frame.
    child->SetActive(false);
    GetScene().Destroy(child);
  }
  _target = -1;
  // Forgetting the resting panel makes the next one count as a first rest, which is not reported.
  _settled = -1;
}

void SnapList::Describe(Fields& fields) {
  ScrollRect::Describe(fields);
  fields.Value("flickSpeed", _flickSpeed);
  fields.Value("snapTime", _snapTime);
}

}  // namespace engine
