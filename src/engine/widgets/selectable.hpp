#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/pointer_event.hpp"

namespace engine {

/// The base of every control the pointer works: whether it may be used, and the tint of its target graphic
/// for its state (normal, pressed, disabled). A control in a canvas group that is not interactable is not
/// interactable either.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable itself and in every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed && _inside; }

  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Shows the current state on the target graphic.
  void RefreshTint();

 private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  Color _normalColor = Color::White();
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool _pressed = false;
  bool _inside = false;
};

}  // namespace engine
