#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/render/sorting_layers.hpp"

namespace engine {

class Camera;
class RenderComponent;

/// The cameras and renderers that are switched on, kept as they enable and disable so that drawing never
/// walks the scene and a renderer that is off costs nothing. Renderers keep the order in which they were
/// switched on, which breaks ties of layer and order.
class RenderRegistry {
 public:
  explicit RenderRegistry(SortingLayers layers = {}) : _layers(std::move(layers)) {}
  RenderRegistry(const RenderRegistry&) = delete;
  RenderRegistry& operator=(const RenderRegistry&) = delete;

  const SortingLayers& Layers() const { return _layers; }
  /// The logical screen that cameras without a target texture draw on.
  glm::ivec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

  void Add(RenderComponent& renderer);
  void Remove(RenderComponent& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);

  /// The renderers that are on, in the order they were switched on. Removals leave gaps until the next call.
  const std::vector<RenderComponent*>& Renderers();
  std::size_t RendererCount() const { return _renderers.size() - _gaps; }
  const std::vector<Camera*>& Cameras() const { return _cameras; }

 private:
  SortingLayers _layers;
  glm::ivec2 _screenSize{1080, 1920};
  std::vector<RenderComponent*> _renderers;
  std::size_t _gaps = 0;
  std::vector<Camera*> _cameras;
};

}  // namespace engine
