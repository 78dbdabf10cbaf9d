#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Canvas;
}

namespace stelvane {

/// Raises a list of canvases by a layer order on request. Screens do not reach it; each call adds to the
/// canvases' current orders, so repeated calls add up.
class UILayerOrder final : public engine::Component {
 public:
  void SetLayerOrder(int layerOrder);
  int LayerOrder() const { return _layerOrder; }

  void Describe(engine::Fields& fields) override;

 private:
  std::vector<Ref<engine::Canvas>> _renderCanvas;
  int _layerOrder = 0;
};

}  // namespace stelvane
