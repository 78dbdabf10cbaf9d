#pragma once

#include "engine/render/texture.hpp"
#include "engine/widgets/screen_space.hpp"

#include <deque>

namespace engine {

class Renderer;
class Scene;
class SpriteBatch;
class TextService;
class UiMesh;

/// Draws a scene's interface into a sprite batch: the layout groups are laid out first, then every canvas by
/// its sorting order, each graphic in hierarchy order, clipped by the masks above it and faded by its canvas
/// groups. It keeps the glyph atlas's pages on the graphics card for the labels.
class WidgetDrawer {
 public:
  WidgetDrawer(Renderer& renderer, ScreenSpace screen, TextService* text = nullptr);
  WidgetDrawer(const WidgetDrawer&) = delete;
  WidgetDrawer& operator=(const WidgetDrawer&) = delete;

  /// Everything the interface draws this frame goes on `layer`, in drawing order.
  void Draw(Scene& scene, SpriteBatch& batch, int layer = 1000);
  /// Graphics drawn by the last call.
  int LastGraphicCount() const { return _lastGraphics; }

 private:
  const Texture* PageTexture(int page);
  void UploadGlyphPages();

  Renderer& _renderer;
  ScreenSpace _screen;
  TextService* _text;
  /// One texture per atlas page; a deque, so a texture handed to a label stays put as pages are added.
  std::deque<Texture> _pages;
  std::size_t _uploaded = 0;  // pages that have had their first full upload
  unsigned long long _pagesGeneration = 0;
  int _lastGraphics = 0;
};

}  // namespace engine
