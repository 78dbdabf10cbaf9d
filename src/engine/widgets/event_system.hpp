#pragma once

#include "engine/scene/ref.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "engine/widgets/screen_space.hpp"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Graphic;
class Input;
class Scene;

/// Turns the one pointer into interface events. A press enters the object under it and everything above
/// that, then goes down to the nearest one that answers presses (or clicks); moving far enough turns it into a
/// drag of the nearest object that answers drags, and the press then ends without a click, so a button inside
/// a scroll view lets the view drag. The release goes up to what got the press, clicks it if the pointer is
/// still over it, ends the drag and exits everything: there is no hover.
///
/// What is under the pointer is decided by canvas order, then by reverse drawing order: the front-most
/// raycast target wins, transparent or not, unless a canvas group lets touches through or a mask clips it.
/// Also holds the keyboard for one selected control.
class EventSystem {
 public:
  EventSystem(Scene& scene, ScreenSpace screen = {}) : _scene(scene), _screen(screen) {}
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  const ScreenSpace& Screen() const { return _screen; }
  /// How far, in logical pixels, the pointer must move from the press to start a drag.
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  /// Takes a frame's pointer, keys, text and pauses from the input.
  void Feed(const Input& input);

  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  /// Ends a press without a click (the application went to the background mid-press).
  void Cancel();
  bool Pressed() const { return _pressed; }

  /// The object whose graphic is front-most at a screen point, or null.
  GameObject* Raycast(glm::vec2 position) const;
  Graphic* RaycastGraphic(glm::vec2 position) const;

  GameObject* Selected() const { return _selected.Get(); }
  /// Gives the keyboard to `object` (null: to nothing), telling the old and the new holder.
  void SetSelected(GameObject* object);
  void Key(std::string_view name);
  void Text(std::string_view text);

  /// The nearest object from `start` upwards with an enabled component of type `T`.
  template <typename T>
  static GameObject* HandlerOf(GameObject* start);
  /// Calls `call` on every enabled `T` of `object`, logging what escapes it; false when it has none.
  template <typename T, typename Call>
  bool Execute(GameObject* object, const char* what, Call&& call);

 private:
  void EnterAndExit(GameObject* target);
  void Finish(bool click);

  Scene& _scene;
  ScreenSpace _screen;
  float _dragThreshold = 10;
  bool _pressed = false;
  PointerEventData _data;
  std::vector<Ref<GameObject>> _hovered;  // the entered object and everything above it, nearest first
  Ref<GameObject> _selected;
};

}  // namespace engine

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

#include <utility>

namespace engine {

template <typename T>
GameObject* EventSystem::HandlerOf(GameObject* start) {
  for (GameObject* at = start; at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      if (dynamic_cast<T*>(component.get()) && component->IsActiveAndEnabled()) return at;
    }
  }
  return nullptr;
}

template <typename T, typename Call>
bool EventSystem::Execute(GameObject* object, const char* what, Call&& call) {
  if (!object) return false;
  std::vector<std::pair<Component*, T*>> handlers;
  for (const auto& component : object->Components()) {
    if (auto* handler = dynamic_cast<T*>(component.get()); handler && component->IsActiveAndEnabled()) {
      handlers.emplace_back(component.get(), handler);
    }
  }
  for (auto [component, handler] : handlers) {
    // An earlier handler may have switched this one off.
    if (component->IsActiveAndEnabled()) _scene.Guard(what, *component, [&] { call(*handler); });
  }
  return !handlers.empty();
}

}  // namespace engine
