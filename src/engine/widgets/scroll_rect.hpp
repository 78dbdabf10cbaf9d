#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <nlohmann/json.hpp>

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
NLOHMANN_JSON_SERIALIZE_ENUM(MovementType, {{MovementType::Unrestricted, "unrestricted"},
                                            {MovementType::Elastic, "elastic"},
                                            {MovementType::Clamped, "clamped"}})

/// A view onto content larger than itself: a drag moves the content along the allowed axes, a flick carries
/// on and slows down, and content pulled past its edges springs back (elastic) or stops there (clamped). The
/// viewport, which should carry a rect mask, clips it. Times are unscaled, so a paused game still scrolls.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  /// The viewport; the scroll view itself when none is set.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }

  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  /// The share of velocity kept after one second.
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  void SetElasticity(float seconds) { _elasticity = seconds; }

  glm::vec2 Velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {0, 0}; }
  bool Dragging() const { return _dragging; }

  /// 0 at the left or bottom, 1 at the right or top.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);
  /// Told the content's anchored position whenever it moves.
  Event<glm::vec2>& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  /// Moves the content on by `seconds`: inertia and the spring at the edges. The frame calls it with its
  /// unscaled time.
  void Step(float seconds);

  void Describe(Fields& fields) override;

 protected:
  void Update() override;
  void OnDisable() override;
  /// Places the content, telling the listeners.
  void SetContentPosition(glm::vec2 position);
  /// The content's extent and the viewport's, both in the viewport's space.
  LocalRect ContentBounds() const;
  LocalRect ViewBounds() const { return Viewport().Rect(); }
  /// How far the content must move, after a move of `delta`, to be back inside its allowed range.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  /// A vector in the viewport's space as a vector in the space the content is placed in.
  glm::vec2 ViewToContentParent(glm::vec2 delta) const;
  /// Hooks for views built on this one.
  virtual void OnDragEnded() {}
  virtual void AfterStep(float) {}

 private:
  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  glm::vec2 _velocity{0, 0};
  bool _dragging = false;
  glm::vec2 _pointerStart{0, 0};
  glm::vec2 _contentStart{0, 0};
  glm::vec2 _previousPosition{0, 0};
  Event<glm::vec2> _onValueChanged;
};

}  // namespace engine
