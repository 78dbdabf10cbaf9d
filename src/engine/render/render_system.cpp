/*
 * Draws each camera of the registry in turn: Render sorts a copy of the camera list, and
 * RenderCamera fills one batch per camera and hands it to the renderer. Draw calls and items are
 * counted along the way for the last Render.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/glyph_textures.hpp"
#include "engine/render/render_component.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

RenderSystem::RenderSystem(Renderer& renderer, RenderRegistry& registry, Log& log)
    : _renderer(renderer), _registry(registry), _log(log) {
  _registry.SetScreenSize(renderer.CurrentLetterbox().LogicalSize());
}

RenderSystem::~RenderSystem() = default;

std::shared_ptr<Texture> RenderSystem::CreateTargetTexture(glm::ivec2 size) {
  return std::make_shared<Texture>(_renderer.CreateTargetTexture(size));
}

void RenderSystem::SetGlyphAtlas(GlyphAtlas* atlas) {
  _glyphs = atlas ? std::make_unique<GlyphTextures>(_renderer, *atlas) : nullptr;
}

void RenderSystem::Render() {
  // The renderer's count runs on through the frame, so this pass is measured as a difference.
  const int callsBefore = _renderer.DrawCalls();
  _lastItems = 0;
  // A copy, so sorting leaves the registry's own order alone.
  _order = _registry.Cameras();
  // Texture cameras go first, then lower depths: a texture camera at 5 draws before screen cameras
  // at -1 and 0.
  auto before = [](const Camera* a, const Camera* b) {
    const bool aTexture = a->TargetTexture() != nullptr, bTexture = b->TargetTexture() != nullptr;
    if (aTexture != bTexture) return aTexture;
    return a->Depth() < b->Depth();
  };
  // There are few cameras; an insertion sort keeps cameras of one depth in the order they were switched on.
  for (std::size_t i = 1; i < _order.size(); ++i)
    for (std::size_t j = i; j > 0 && before(_order[j], _order[j - 1]); --j) std::swap(_order[j], _order[j - 1]);
  if (_batches.size() < _order.size()) _batches.resize(_order.size());
  for (std::size_t i = 0; i < _order.size(); ++i) RenderCamera(*_order[i], _batches[i]);
  _renderer.SetTarget(nullptr);
  _lastDrawCalls = _renderer.DrawCalls() - callsBefore;
}

void RenderSystem::RenderCamera(Camera& camera, SpriteBatch& batch) {
  Texture* target = camera.TargetTexture().get();
  // SetTarget throws on the wrong kind of texture; catching it here costs only this camera's
  // picture.
  if (target && (!*target || target->Kind() != TextureKind::Target)) {
    _log.Warning("The camera on '{}' has a target that cannot be drawn into", camera.GetGameObject().Path());
    return;
  }
  _renderer.SetTarget(target);
  batch.Clear();
  const RectF view = camera.PixelRect();
  if (camera.Clears()) {
    const glm::vec2 surface = camera.SurfaceSize();
    // Renderer::Clear paints the whole drawing area whatever the view is, so it serves only a view
    // that covers the surface.
    if (view.x <= 0 && view.y <= 0 && view.Right() >= surface.x && view.Bottom() >= surface.y) {
      _renderer.Clear(camera.ClearColor());
    } else {
      // A smaller view gets an opaque rectangle with the lowest possible key, placing it below the
      // sprites in the sorting order.
      batch.AddRect(nullptr, view, {0, 0, 1, 1}, camera.ClearColor(), BlendMode::Opaque, {INT_MIN, INT_MIN});
    }
  }
  // Nothing a camera draws spills out of its viewport.
  batch.PushClip(view);
  DrawContext context(batch, camera, target, _glyphs.get());
  for (RenderComponent* renderer : _registry.Renderers()) {
    if (!camera.Shows(renderer->GetGameObject().Layer())) continue;
    renderer->GetScene().Guard("Submit", *renderer, [&] { renderer->Submit(context); });
  }
  batch.PopClip();
  _lastItems += batch.ItemCount();
  _renderer.Draw(batch);
}

}  // namespace engine
