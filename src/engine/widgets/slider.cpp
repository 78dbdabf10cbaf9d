/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and passes through Set, which clamps,
 * stores, shows and then notifies. Direction matters only where fractions meet the screen, in
 * ShowValue and SetFromPointer, so the stored value never depends on it.
 */
#include "engine/widgets/slider.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

bool Slider::Vertical() const {
  return _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
}
bool Slider::Reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
  // NaN would pass through the clamp and, being unequal to itself, count as a change on every
  // call.
  if (!std::isfinite(value)) value = _minValue;
  // Ordering the bounds allows a range that runs downwards, such as 10 to 0.
  value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = Clamped(value);
  const bool changed = value != _value;
  _value = value;
  // Shown even when the value is unchanged, because the range may have moved: 5 sits at 0.5 of 0
  // to 10 but at 0.25 of 0 to 20.
  ShowValue();
  if (changed && notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A downward one works: 7 in 10 to 0 gives -3 / -10, or
  // 0.3.
  if (_maxValue == _minValue) return 0;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_minValue + (_maxValue - _minValue) * normalized); }

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Setting the same value again fits it to the new range, and listeners hear of it only if that
  // changes it.
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handleRect = handle;
  ShowValue();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fits a value that was filled in through Describe, without telling the listeners.
  _value = Clamped(_value);
  ShowValue();
}

void Slider::ShowValue() {
  const int axis = Vertical() ? 1 : 0;
  const float t = NormalizedValue();
  if (RectTransform* fill = _fillRect.Get()) {
    glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
    // Only the sliding axis changes. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed,
    // with the handle at 0.7.
    min[axis] = Reversed() ? 1 - t : 0;
    max[axis] = Reversed() ? 1 : t;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = Reversed() ? 1 - t : t;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The track is what the handle or the fill moves in; without either, the slider itself.
  const RectTransform* track = &GetGameObject().GetTransformAs<RectTransform>();
  // The handle's parent is tried before the fill's, since anchors are fractions of the parent and
  // the handle should land under the pointer.
  for (RectTransform* part : {_handleRect.Get(), _fillRect.Get()}) {
    if (!part || !part->GetGameObject().Parent()) continue;
    if (auto* parent = dynamic_cast<RectTransform*>(&part->GetGameObject().Parent()->GetTransform())) {
      track = parent;
      break;
    }
  }
  const LocalRect rect = track->Rect();
  const int axis = Vertical() ? 1 : 0;
  if (rect.size[axis] <= 0) return;
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed. Beyond the
  // ends it stays at 0 or 1.
  float t = std::clamp((data.LocalPosition(*track)[axis] - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data);
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("minValue", _minValue);
  fields.Value("maxValue", _maxValue);
  fields.Value("value", _value);
  fields.Value("wholeNumbers", _wholeNumbers);
  fields.Value("direction", _direction);
  fields.Object("fillRect", _fillRect);
  fields.Object("handleRect", _handleRect);
}

}  // namespace engine
