#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

#include "engine/render/sprite_batch.hpp"

namespace engine {

class Camera;
class GlyphAtlas;
class GlyphTextures;
class Log;
class RenderRegistry;
class Renderer;
class Texture;

/// Puts the world on screen once a frame: every camera that is on, those with a target texture first (so that
/// a sprite showing one sees this frame's picture), each group from the lowest depth up. Each camera fills
/// one batch from the renderers in the registry that its culling mask and view take in, and draws it.
class RenderSystem {
 public:
  RenderSystem(Renderer& renderer, RenderRegistry& registry, Log& log);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// Draws into the renderer's current frame (window or capture), which the caller begins and presents.
  void Render();
  /// A texture for a camera to draw into, cleared to transparent.
  std::shared_ptr<Texture> CreateTargetTexture(glm::ivec2 size);
  /// Lets world texts draw glyphs of this atlas.
  void SetGlyphAtlas(GlyphAtlas* atlas);
  GlyphTextures* Glyphs() const { return _glyphs.get(); }

  /// Draw calls of the last Render.
  int LastDrawCalls() const { return _lastDrawCalls; }
  /// Pieces (sprites, lines, particles, glyphs) drawn by the last Render, over all cameras.
  std::size_t LastItemCount() const { return _lastItems; }

 private:
  void RenderCamera(Camera& camera, SpriteBatch& batch);

  Renderer& _renderer;
  RenderRegistry& _registry;
  Log& _log;
  std::unique_ptr<GlyphTextures> _glyphs;
  std::vector<SpriteBatch> _batches;
  std::vector<Camera*> _order;
  int _lastDrawCalls = 0;
  std::size_t _lastItems = 0;
};

}  // namespace engine
