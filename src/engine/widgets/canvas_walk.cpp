/*
 * Flattens the scene graph into a list of canvases, each with the graphics it draws. A depth-first
 * walk carries the inherited canvas, transparency, clip and touch blocking down in a State, and
 * every graphic found under a canvas stores a copy of those values. Once the walk is done, the
 * canvases are ordered by sorting order.
 */
#include "engine/widgets/canvas_walk.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/rect_mask.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

struct State {
  int canvas = -1;
  float alpha = 1;
  std::optional<ScreenRect> clip;
  bool blocksRaycasts = true;
};

// Takes the smallest upright box round the corners, so a rotated mask clips to its bounding box
// and not to its turned outline.
ScreenRect ScreenBounds(const RectTransform& rect, const ScreenSpace& screen) {
  float left = std::numeric_limits<float>::max(), top = left;
  float right = std::numeric_limits<float>::lowest(), bottom = right;
  for (glm::vec2 corner : rect.WorldCorners()) {
    const glm::vec2 at = screen.WorldToScreen(corner);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  return {left, top, right - left, bottom - top};
}

class Walker {
 public:
  Walker(const ScreenSpace& screen, std::vector<WalkedCanvas>& out) : _screen(screen), _out(out) {}

  void Visit(GameObject& object, State state) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& owned : object.Components()) {
      Component* component = owned.get();
      if (!component->Enabled()) continue;
      if (auto* canvas = dynamic_cast<Canvas*>(component)) {
        // A nested canvas that does not override sorting adds no entry; its graphics join the
        // enclosing canvas.
        if (state.canvas < 0 || canvas->OverrideSorting()) {
          // An index stays valid when a later canvas makes the vector reallocate; a pointer would
          // not.
          state.canvas = static_cast<int>(_out.size());
          _out.push_back(WalkedCanvas{canvas, canvas->SortingOrder(), {}});
        }
      } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25, while a group ignoring its parents starts
        // again at 0.5.
        state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
        state.blocksRaycasts = (state.blocksRaycasts || group->IgnoreParentGroups()) && group->BlocksRaycasts();
      } else if (dynamic_cast<RectMask*>(component)) {
        if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
          const ScreenRect bounds = ScreenBounds(*rect, _screen);
          state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
        }
      }
    }
    // A second pass, so that a group or mask affects the graphics on its own object whatever the
    // component order.
    if (state.canvas >= 0) {
      for (const auto& owned : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(owned.get());
        if (!graphic || !graphic->Enabled()) continue;
        _out[state.canvas].graphics.push_back(WalkedGraphic{graphic, state.alpha, state.clip, state.blocksRaycasts});
      }
    }
    // The state goes by value, so what one child changes never reaches its siblings.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), state);
  }

 private:
  const ScreenSpace& _screen;
  std::vector<WalkedCanvas>& _out;
};

}  // namespace

std::vector<WalkedCanvas> WalkCanvases(const Scene& scene, const ScreenSpace& screen) {
  std::vector<WalkedCanvas> canvases;
  Walker walker(screen, canvases);
  for (std::size_t i = 0; i < scene.RootCount(); ++i) walker.Visit(*scene.Root(i), State{});
  // Ties keep hierarchy order; std::stable_sort is deprecated in this standard library.
  std::vector<std::size_t> order(canvases.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Orders 5, 0, 5 give the indices 1, 0, 2.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (canvases[a].sortingOrder != canvases[b].sortingOrder)
      return canvases[a].sortingOrder < canvases[b].sortingOrder;
    return a < b;
  });
  std::vector<WalkedCanvas> sorted;
  sorted.reserve(canvases.size());
  for (std::size_t i : order) sorted.push_back(std::move(canvases[i]));
  return sorted;
}

}  // namespace engine
