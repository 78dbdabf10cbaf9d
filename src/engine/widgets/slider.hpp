#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

#include <nlohmann/json.hpp>

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
NLOHMANN_JSON_SERIALIZE_ENUM(SliderDirection, {{SliderDirection::LeftToRight, "leftToRight"},
                                               {SliderDirection::RightToLeft, "rightToLeft"},
                                               {SliderDirection::BottomToTop, "bottomToTop"},
                                               {SliderDirection::TopToBottom, "topToBottom"}})

/// A value between a minimum and a maximum, shown by a fill that grows from one end and a handle at its tip.
/// A press or a drag on the slider sets the value at the pointer.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  float Value() const { return _value; }
  /// Clamps (and rounds, for whole numbers), shows it and tells the listeners when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  Event<float>& OnValueChanged() { return _onValueChanged; }

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void ShowValue();
  void SetFromPointer(const PointerEventData& data);
  bool Vertical() const;
  bool Reversed() const;

  float _minValue = 0;
  float _maxValue = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Event<float> _onValueChanged;
};

}  // namespace engine
