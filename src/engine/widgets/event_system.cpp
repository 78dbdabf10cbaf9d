/*
 * Drives one pointer and one keyboard holder from the frame's input. Feed passes each event to
 * Press, Move, Release or Cancel, which share the press state in _data; both ways of ending a
 * press meet in Finish. Targets come from a raycast over the canvases in reverse drawing order,
 * then from a climb through the parents to the nearest object with the wanted handler. Handlers
 * may change the scene, so targets are kept as refs and looked up again between several of the
 * steps.
 */
#include "engine/widgets/event_system.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/canvas_walk.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace engine {

glm::vec2 PointerEventData::LocalPosition(const RectTransform& rect) const {
  return rect.InverseTransformPoint(system->Screen().ScreenToWorld(position));
}

// Converts both ends of the step and subtracts, so the rectangle's own position cancels out while
// its rotation and scale still apply.
glm::vec2 PointerEventData::LocalDelta(const RectTransform& rect) const {
  const ScreenSpace& screen = system->Screen();
  return rect.InverseTransformPoint(screen.ScreenToWorld(position)) -
         rect.InverseTransformPoint(screen.ScreenToWorld(position - delta));
}

// Walks the scene afresh on every call, so the answer follows the current hierarchy at the cost of
// a full walk.
Graphic* EventSystem::RaycastGraphic(glm::vec2 position) const {
  const std::vector<WalkedCanvas> canvases = WalkCanvases(_scene, _screen);
  const glm::vec2 world = _screen.ScreenToWorld(position);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    for (auto item = canvas->graphics.rbegin(); item != canvas->graphics.rend(); ++item) {
      if (!item->graphic->RaycastTarget() || !item->blocksRaycasts) continue;
      // The clip is in screen coordinates and takes the raw position; the graphic's own test below
      // needs the point in its local space.
      if (item->clip && !item->clip->Contains(position)) continue;
      const glm::vec2 local = item->graphic->Rect().InverseTransformPoint(world);
      if (item->graphic->HitsLocalPoint(local)) return item->graphic;
    }
  }
  return nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 position) const {
  Graphic* graphic = RaycastGraphic(position);
  return graphic ? &graphic->GetGameObject() : nullptr;
}

// Compares the new chain of ancestors with the hovered one and notifies only the difference.
// Moving from one button to its sibling exits the first and enters the second, while their common
// parent hears nothing.
void EventSystem::EnterAndExit(GameObject* target) {
  std::vector<GameObject*> chain;
  for (GameObject* at = target; at; at = at->Parent()) chain.push_back(at);
  // Exits go to what the pointer left, nearest first; enters to what it reached, from the top down.
  std::vector<Ref<GameObject>> old = std::move(_hovered);
  _hovered.clear();
  for (const Ref<GameObject>& ref : old) {
    GameObject* object = ref.Get();
    if (!object || std::find(chain.begin(), chain.end(), object) != chain.end()) continue;
    Execute<PointerExitHandler>(object, "pointer exit", [&](PointerExitHandler& h) { h.OnPointerExit(_data); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* object = *it;
    const bool known =
        std::any_of(old.begin(), old.end(), [&](const Ref<GameObject>& ref) { return ref.Get() == object; });
    if (!known) {
      Execute<PointerEnterHandler>(object, "pointer enter", [&](PointerEnterHandler& h) { h.OnPointerEnter(_data); });
    }
  }
  for (GameObject* object : chain) _hovered.emplace_back(object);
  _data.pointerEnter = target;
}

// Pointer events run before keys and text, so a press that changes the selection decides who
// receives this frame's typing.
void EventSystem::Feed(const Input& input) {
  // The input lifts a finger held through a pause; that lift ends the press but clicks nothing.
  const auto& app = input.AppEvents();
  const bool pausing = std::find(app.begin(), app.end(), AppEvent::Pause) != app.end();
  const auto& pointer = input.PointerEvents();
  for (std::size_t i = 0; i < pointer.size(); ++i) {
    const PointerEvent& event = pointer[i];
    switch (event.phase) {
      case PointerPhase::Down:
        Press(event.position);
        break;
      case PointerPhase::Move:
        Move(event.position);
        break;
      case PointerPhase::Up: {
        // With a pause in the frame only the last lift is cancelled. For up, down, up, the first
        // up still releases normally and may click; the second cancels.
        const bool last = std::none_of(pointer.begin() + static_cast<std::ptrdiff_t>(i) + 1, pointer.end(),
                                       [](const PointerEvent& e) { return e.phase == PointerPhase::Up; });
        if (pausing && last) {
          Cancel();
        } else {
          Release(event.position);
        }
        break;
      }
      case PointerPhase::Enter:
      case PointerPhase::Exit:
        break;  // a press and a release bring their own
    }
  }
  for (const KeyEvent& key : input.KeyEvents()) {
    if (key.down) Key(key.name);
  }
  if (!input.Text().empty()) Text(input.Text());
  // Covers a press that had no lift in this frame; after a cancel above it does nothing.
  if (pausing) Cancel();
}

void EventSystem::Press(glm::vec2 position) {
  // A press arriving before the last one was released ends that one first, without a click, so its
  // target still gets its pointer up.
  if (_pressed) Finish(false);
  _pressed = true;
  _data = PointerEventData{};
  _data.system = this;
  _data.position = _data.pressPosition = position;
  _data.eligibleForClick = true;
  GameObject* hit = Raycast(position);

  GameObject* pressTarget = HandlerOf<PointerDownHandler>(hit);
  // An object that only answers clicks is remembered as the press target too, since Finish clicks
  // nothing but that target.
  if (!pressTarget) pressTarget = HandlerOf<PointerClickHandler>(hit);
  // A press anywhere else takes the keyboard from the control that holds it.
  if (_selected && _selected.Get() != pressTarget) SetSelected(nullptr);

  EnterAndExit(hit);
  // Looked up again because the enter handlers just called may have switched components on or off.
  if (GameObject* down = HandlerOf<PointerDownHandler>(hit)) {
    Execute<PointerDownHandler>(down, "pointer down", [&](PointerDownHandler& h) { h.OnPointerDown(_data); });
  }
  _data.pointerPress = pressTarget;
  GameObject* drag = HandlerOf<DragHandler>(hit);
  _data.pointerDrag = drag;
  if (drag) {
    Execute<InitializePotentialDragHandler>(
        drag, "drag start", [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
  }
}

void EventSystem::Move(glm::vec2 position) {
  if (!_pressed) return;
  _data.delta = position - _data.position;
  _data.position = position;
  // A move to the same point skips the raycast and leaves the hovered chain alone.
  if (_data.delta != glm::vec2(0)) EnterAndExit(Raycast(position));

  GameObject* drag = _data.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press, not from the previous move. With a threshold of 10, a press at x = 0
  // moved to 6 and then to 12 starts the drag on the second move.
  if (!_data.dragging && glm::length(position - _data.pressPosition) >= _dragThreshold) {
    Execute<BeginDragHandler>(drag, "begin drag", [&](BeginDragHandler& h) { h.OnBeginDrag(_data); });
    _data.dragging = true;
  }
  if (!_data.dragging) return;
  // The press gives way to the drag: what was pressed is let go and will not be clicked.
  if (GameObject* pressed = _data.pointerPress.Get(); pressed && pressed != drag) {
    // An object that is both pressed and dragged skips this and gets its pointer up from Finish.
    Execute<PointerUpHandler>(pressed, "pointer up", [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
    _data.pointerPress.Reset();
  }
  _data.eligibleForClick = false;
  // Fetched again, as the handlers above may have removed the object.
  if ((drag = _data.pointerDrag.Get())) {
    Execute<DragHandler>(drag, "drag", [&](DragHandler& h) { h.OnDrag(_data); });
  }
}

void EventSystem::Release(glm::vec2 position) {
  if (!_pressed) return;
  // A release elsewhere counts as a last move, so a jump past the threshold between press and
  // release becomes a drag and not a click.
  if (position != _data.position) Move(position);
  Finish(true);
}

void EventSystem::Cancel() {
  if (_pressed) Finish(false);
}

void EventSystem::Finish(bool click) {
  // Cleared before any handler runs, so one that calls Cancel or Release returns at once and does
  // not finish the press twice.
  _pressed = false;
  GameObject* pressed = _data.pointerPress.Get();
  if (pressed) Execute<PointerUpHandler>(pressed, "pointer up", [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
  if (click && pressed && _data.eligibleForClick) {
    // Casts again at the release point: sliding off the pressed object and letting go there does
    // not click it.
    GameObject* under = HandlerOf<PointerClickHandler>(Raycast(_data.position));
    if (under == pressed) {
      Execute<PointerClickHandler>(pressed, "click", [&](PointerClickHandler& h) { h.OnPointerClick(_data); });
    }
  }
  if (GameObject* drag = _data.pointerDrag.Get(); drag && _data.dragging) {
    Execute<EndDragHandler>(drag, "end drag", [&](EndDragHandler& h) { h.OnEndDrag(_data); });
  }
  _data.pointerPress.Reset();
  _data.pointerDrag.Reset();
  _data.dragging = false;
  EnterAndExit(nullptr);
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = _selected.Get();
  if (old == object) return;
  // Stored before the calls, so a handler asking for the selected object already sees the new one.
  _selected = object;
  if (old) Execute<KeyboardHandler>(old, "deselect", [](KeyboardHandler& h) { h.OnDeselect(); });
  if (object) Execute<KeyboardHandler>(object, "select", [](KeyboardHandler& h) { h.OnSelect(); });
}

void EventSystem::Key(std::string_view name) {
  // An inactive holder keeps the selection but misses the keys.
  if (GameObject* object = _selected.Get(); object && object->ActiveInHierarchy()) {
    Execute<KeyboardHandler>(object, "key", [&](KeyboardHandler& h) { h.OnKey(name); });
  }
}

void EventSystem::Text(std::string_view text) {
  if (GameObject* object = _selected.Get(); object && object->ActiveInHierarchy()) {
    Execute<KeyboardHandler>(object, "text input", [&](KeyboardHandler& h) { h.OnTextInput(text); });
  }
}

}  // namespace engine
