#pragma once

#include <glm/vec2.hpp>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace stelvane {

/// The developer panel's opener: a button that can be dragged anywhere on the screen. A release within a few
/// pixels of the press is a tap and raises `OnClicked`, which shows or hides the panel; a longer move only
/// moves the opener.
class GMDrag final : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler {
 public:
  static constexpr float ClickSlop = 8;

  engine::Event<> OnClicked;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  /// Shown and hidden by a tap.
  Ref<engine::GameObject> _target;
  engine::RectTransform* tran = nullptr;
  glm::vec2 pointerOffset{0, 0};
  glm::vec2 _pointDown{0, 0};
};

}  // namespace stelvane
