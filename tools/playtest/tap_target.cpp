/*
 * Turns the end of an object's path into a point to tap. It gathers the matching active objects
 * that have a screen box, picks the front-most through the view, and hit-tests the centre of its
 * box. An error from the hit test leaves path and point filled in, while an earlier one leaves
 * them at their defaults.
 */
#include "playtest/tap_target.hpp"

#include "engine/scene/game_object.hpp"
#include "playtest/interface_view.hpp"
#include "playtest/object_walk.hpp"

#include <fmt/format.h>

#include <vector>

namespace playtest {

namespace {
bool IsInside(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}
}  // namespace

TapTarget FindTapTarget(const engine::Scene& scene, const InterfaceView& view, std::string_view path) {
  TapTarget target;
  std::vector<const engine::GameObject*> onScreen;
  bool named = false;
  ForEachActiveObject(scene, [&](const engine::GameObject& object) {
    if (!PathEndsWith(object.Path(), path)) return;
    named = true;
    if (view.ScreenRect(object)) onScreen.push_back(&object);
  });
  if (onScreen.empty()) {
    target.error = named ? fmt::format("no active object ending with {} has a place on the screen", path)
                         : fmt::format("no active object ends with {}", path);
    return target;
  }
  const engine::GameObject* front = onScreen.front();
  for (const engine::GameObject* other : onScreen) {
    // On a tie the object found earlier in the walk stays.
    if (view.InFront(*other, *front)) front = other;
  }
  const glm::vec4 rect = *view.ScreenRect(*front);
  target.path = front->Path();
  // The box is x, y, width and height, so (100, 40, 60, 20) gives the point (130, 50).
  target.point = {rect.x + rect.z / 2, rect.y + rect.w / 2};
  const engine::GameObject* hit = view.HitAt(target.point);
  // A hit on a descendant, such as a label on a button, counts. With no hit the pointer is null
  // and IsInside returns false at once.
  if (!IsInside(hit, *front)) {
    target.error = fmt::format("a touch at ({}, {}) meant for {} would reach {}", target.point.x, target.point.y,
                               target.path, hit ? hit->Path() : std::string("nothing"));
  }
  return target;
}

}  // namespace playtest
