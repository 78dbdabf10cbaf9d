/*
 * Moves a content rectangle under a viewport by drag, inertia and an edge spring. While a drag
 * lasts the pointer handlers place the content straight from the pointer; Step, run by Update,
 * measures the speed of that drag and, once it ends, carries the content on or brings it back into
 * range. Both lean on CalculateOffset, which compares ContentBounds with the viewport, and both
 * write through SetContentPosition, which moves the content and raises the event.
 */
#include "engine/widgets/scroll_rect.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// How far content pulled `overStretching` past an edge actually goes: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result keeps the sign of the pull and approaches the view's size without reaching it: in a
  // view of 1000, a pull of 100 gives about 52.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped approach of `current` to `target` taking about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* viewport = _viewport.Get()) return *viewport;
  return GetGameObject().GetTransformAs<RectTransform>();
}

LocalRect ScrollRect::ContentBounds() const {
  const RectTransform* content = _content.Get();
  // Without content the extent is an empty rectangle at zero.
  if (!content) return {};
  const RectTransform& view = Viewport();
  glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (glm::vec2 corner : content->WorldCorners()) {
    const glm::vec2 local = view.InverseTransformPoint(corner);
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  LocalRect bounds{low, high - low};
  // Content smaller than the view counts as the view's size, grown about its pivot, so it rests where its pivot
  // says rather than at an edge.
  const LocalRect viewBounds = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float missing = viewBounds.size[axis] - bounds.size[axis];
    if (missing > 0) {
      // With content 60 high in a view of 100 and a pivot of 1, the lower edge drops by 40 and the
      // upper edge stays, so the content rests at the top.
      bounds.min[axis] -= missing * content->Pivot()[axis];
      bounds.size[axis] = viewBounds.size[axis];
    }
  }
  return bounds;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0, 0};
  if (_movementType == MovementType::Unrestricted) return offset;
  const LocalRect content = ContentBounds(), view = ViewBounds();
  const bool allowed[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!allowed[axis]) continue;
    // The bounds are at least as large as the view, so a gap can open at one end only. With the
    // view at 0 to 100 and content at -50 to 150, a delta of 70 puts the lower edge at 20 and the
    // offset is -20.
    const float min = content.min[axis] + delta[axis], max = content.Max()[axis] + delta[axis];
    if (min > view.min[axis]) {
      offset[axis] = view.min[axis] - min;
    } else if (max < view.Max()[axis]) {
      offset[axis] = view.Max()[axis] - max;
    }
  }
  return offset;
}

glm::vec2 ScrollRect::ViewToContentParent(glm::vec2 delta) const {
  const RectTransform& view = Viewport();
  const GameObject* parent = _content ? _content->GetGameObject().Parent() : nullptr;
  if (!parent || parent == &view.GetGameObject()) return delta;
  const Transform& space = parent->GetTransform();
  // Subtracting the mapped origin cancels the translation and leaves the rotation and scale a
  // vector needs.
  return space.InverseTransformPoint(view.TransformPoint(delta)) -
         space.InverseTransformPoint(view.TransformPoint({0, 0}));
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  // An axis that may not scroll keeps its place, so callers can pass both axes without checking.
  if (!_horizontal) position.x = content->AnchoredPosition().x;
  if (!_vertical) position.y = content->AnchoredPosition().y;
  // An unchanged position raises no event, so a resting view stays silent.
  if (position == content->AnchoredPosition()) return;
  content->SetAnchoredPosition(position);
  _onValueChanged.Invoke(position);
}

// Ends a running glide; the edge spring still works, since it also starts from a nonzero offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!_content) return;
  _pointerStart = data.LocalPosition(Viewport());
  _contentStart = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || !_content) return;
  const glm::vec2 pointer = data.LocalPosition(Viewport());
  // Measured from the start of the drag, not from the last event, so the rubber shortening below
  // never compounds.
  glm::vec2 position = _contentStart + ViewToContentParent(pointer - _pointerStart);
  const glm::vec2 offset = CalculateOffset(ViewToContentParent(position - _content->AnchoredPosition()));
  position += offset;
  if (_movementType == MovementType::Elastic) {
    const glm::vec2 viewSize = ViewBounds().size;
    for (int axis = 0; axis < 2; ++axis) {
      // The position already sits on the edge here, and this lets it out again by the shortened
      // pull. An offset of -100 in a view of 1000 leaves the content about 52 past the edge.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  // Cleared before the hook, so that Dragging() is already false there. The velocity is kept for
  // the next step to glide on.
  _dragging = false;
  OnDragEnded();
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {0, 0};
}

void ScrollRect::Update() { Step(GetScene().Clock().UnscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
  RectTransform* content = _content.Get();
  // The speed below divides by dt, so an empty step must stop here; AfterStep is skipped too.
  if (!content || dt <= 0) return;
  const glm::vec2 offset = CalculateOffset({0, 0});
  if (!_dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
    glm::vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (_movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        // The target is worked out afresh each step from the remaining offset, while the speed
        // carries over in _velocity.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
        _velocity[axis] = speed;
      } else if (_inertia) {
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // slow it as much as one of a second. Speeds under 1 become zero, so the glide ends.
        _velocity[axis] *= std::pow(_decelerationRate, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (_movementType == MovementType::Clamped) {
      // The offset is asked for the position about to be set, so the content never shows past its
      // edge.
      position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentPosition(position);
  }
  // Tracked with or without inertia: a view built on this one may want the speed of the release.
  if (_dragging) {
    const glm::vec2 now = content->AnchoredPosition();
    const glm::vec2 velocity = (now - _previousPosition) / dt;
    // Blended rather than replaced, so one uneven frame does not decide the release speed: a step
    // of 0.02 gives the newest sample a weight of 0.2.
    _velocity = glm::mix(_velocity, velocity, std::min(dt * 10, 1.0f));
  }
  // Kept current outside drags as well, so the first sample of a drag does not include earlier
  // movement.
  _previousPosition = content->AnchoredPosition();
  AfterStep(dt);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const LocalRect content = ContentBounds(), view = ViewBounds();
  glm::vec2 result{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.size[axis] - view.size[axis];
    if (hidden <= 0) {
      result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    } else {
      // With content at -50 to 150 and the view at 0 to 100, 100 is hidden and the result is 0.5.
      result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  const LocalRect bounds = ContentBounds(), view = ViewBounds();
  glm::vec2 delta{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size[axis] - view.size[axis];
    delta[axis] = view.min[axis] - position[axis] * hidden - bounds.min[axis];
  }
  SetContentPosition(content->AnchoredPosition() + ViewToContentParent(delta));
  // Otherwise a glide still running would carry the content away from the place just set.
  _velocity = {0, 0};
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, NormalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::Describe(Fields& fields) {
  fields.Object("content", _content);
  fields.Object("viewport", _viewport);
  fields.Value("horizontal", _horizontal);
  fields.Value("vertical", _vertical);
  fields.Value("movementType", _movementType);
  fields.Value("elasticity", _elasticity);
  fields.Value("inertia", _inertia);
  fields.Value("decelerationRate", _decelerationRate);
}

}  // namespace engine
