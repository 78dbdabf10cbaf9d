#pragma once

#include "engine/widgets/screen_space.hpp"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Scene;

/// One graphic as the frame sees it: how transparent the groups above make it, what clips it, and whether
/// touches may reach it.
struct WalkedGraphic {
  Graphic* graphic = nullptr;
  float alpha = 1;
  std::optional<ScreenRect> clip;
  bool blocksRaycasts = true;
};

/// A canvas that draws as a layer of its own, with its graphics in drawing order.
struct WalkedCanvas {
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::vector<WalkedGraphic> graphics;
};

/// The interface of a scene in the order it is drawn: canvases by sorting order (ties in hierarchy order),
/// each canvas's graphics in hierarchy order. Touches go the opposite way. Only active objects and enabled
/// components take part; graphics outside every canvas are not interface.
std::vector<WalkedCanvas> WalkCanvases(const Scene& scene, const ScreenSpace& screen);

}  // namespace engine
