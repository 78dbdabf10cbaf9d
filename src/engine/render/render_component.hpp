#pragma once

#include <string>
#include <string_view>

#include "engine/inject/injected.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class DrawContext;
class RenderRegistry;

/// What every drawn thing of the world shares: a sorting layer by name, an order inside it and a blend
/// mode. It is in the registry exactly while it is active and enabled. Subclasses that override OnEnable or
/// OnDisable call these first.
class RenderComponent : public Component {
 public:
  const std::string& SortingLayerName() const { return _sortingLayer; }
  /// A name that is not a layer draws on "Default".
  void SetSortingLayer(std::string_view name);
  int SortingLayerIndex() const { return _layerIndex; }
  int OrderInLayer() const { return _orderInLayer; }
  void SetOrderInLayer(int order) { _orderInLayer = order; }
  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  SortKey Key() const { return {_layerIndex, _orderInLayer}; }

  /// Adds what this renderer shows through the context's camera, if any of it is in view.
  virtual void Submit(DrawContext& context) = 0;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  RenderRegistry& Registry() const { return *_registry; }

 private:
  friend class RenderRegistry;
  Injected<RenderRegistry> _registry;
  std::string _sortingLayer = "Default";
  int _layerIndex = 0;
  int _orderInLayer = 0;
  BlendMode _blend = BlendMode::Alpha;
  int _slot = -1;
};

}  // namespace engine
