#pragma once

#include "engine/scene/ref.hpp"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class EventSystem;
class GameObject;
class RectTransform;

/// The one pointer as the interface sees it during a press. Positions are logical screen pixels, y down.
struct PointerEventData {
  EventSystem* system = nullptr;
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  /// How far the pointer moved since the last event.
  glm::vec2 delta{0, 0};
  /// What the press went to, what handles the drag, and what the pointer is over now.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerEnter;
  bool dragging = false;
  /// Cleared once the press turns into a drag: the release then clicks nothing.
  bool eligibleForClick = false;

  /// The pointer's position in `rect`'s own space (pixels, y up).
  glm::vec2 LocalPosition(const RectTransform& rect) const;
  /// The movement since the last event in `rect`'s own space.
  glm::vec2 LocalDelta(const RectTransform& rect) const;
};

// What an interface component may answer. The event system gives each event to the nearest object, from the
// one under the pointer upwards, that has an enabled component answering it.

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  /// Goes to what got the press, wherever the pointer is let go.
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  /// A press and a release on the same thing, without a drag between.
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  /// At the press, before the pointer has moved far enough to be a drag.
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// Typed keys and text for the control that holds the keyboard.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// UTF-8 text as typed.
  virtual void OnTextInput(std::string_view text) = 0;
  /// A key by its name: "Backspace", "Delete", "Left", "Right", "Home", "End", "Return", "Escape".
  virtual void OnKey(std::string_view name) = 0;
};

}  // namespace engine
