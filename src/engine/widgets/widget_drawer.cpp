/*
 * Turns the scene's graphics into triangles for the sprite batch in two passes. The first pass
 * lays out, walks the canvases and collects screen-space geometry; the second submits it, with the
 * glyph page upload in between. Text links the two: populating a label can ask for a page texture
 * through the callback set in the constructor, and the pixels follow once all graphics are
 * populated. The page textures, their generation and the count already uploaded carry over from
 * frame to frame.
 */
#include "engine/widgets/widget_drawer.hpp"

#include "engine/render/renderer.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/widgets/canvas_walk.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text_service.hpp"
#include "engine/widgets/ui_mesh.hpp"

namespace engine {

WidgetDrawer::WidgetDrawer(Renderer& renderer, ScreenSpace screen, TextService* text)
    : _renderer(renderer), _screen(screen), _text(text) {
  // The callback captures this drawer, so the drawer has to be alive whenever the text service
  // asks for a page.
  if (_text) {
    _text->SetPageTextures([this](int page) { return PageTexture(page); });
  }
}

const Texture* WidgetDrawer::PageTexture(int page) {
  GlyphAtlas& atlas = _text->Atlas();
  // A new generation makes the kept textures stale. They are destroyed here, so a pointer handed
  // out is good for one generation, and the zeroed count makes every page upload in full again.
  if (atlas.Generation() != _pagesGeneration) {
    _pages.clear();
    _uploaded = 0;
    _pagesGeneration = atlas.Generation();
  }
  if (page < 0 || page >= atlas.PageCount()) return nullptr;
  // Labels ask while they lay out, before this frame's pixels are up; the texture is filled before drawing.
  while (static_cast<int>(_pages.size()) <= page) {
    const AtlasPage& source = atlas.Page(static_cast<int>(_pages.size()));
    _pages.push_back(source.format == AtlasFormat::Rgba8 ? _renderer.CreateTexture(Bitmap(source.width, source.height))
                                                         : _renderer.CreateAlphaTexture({source.width, source.height}));
  }
  return &_pages[page];
}

void WidgetDrawer::UploadGlyphPages() {
  if (!_text) return;
  GlyphAtlas& atlas = _text->Atlas();
  // Asking for the last page creates all missing ones before it, so the loop below sees pages that
  // no label asked for.
  if (atlas.PageCount() > 0) PageTexture(atlas.PageCount() - 1);
  for (int index = 0; index < static_cast<int>(_pages.size()); ++index) {
    const AtlasPage& page = atlas.Page(index);
    // With two pages uploaded and three present, index 2 is fresh and goes up whole, while 0 and 1
    // go up only if dirty.
    const bool fresh = static_cast<std::size_t>(index) >= _uploaded;
    if (!page.dirty && !fresh) continue;
    // A fresh texture takes the whole page; after that only what changed.
    const glm::ivec4 area = fresh ? glm::ivec4(0, 0, page.width, page.height) : page.dirtyRect;
    if (area.z > 0 && area.w > 0) {
      const int pitch = page.width * page.BytesPerPixel();
      // The rectangle holds x, y, width, height. On a page 512 wide with 4 bytes a pixel the pitch
      // is 2048, so an area at x 8, y 2 starts at byte 2 * 2048 + 8 * 4 = 4128. Rows keep the full
      // page's pitch.
      const std::size_t offset =
          static_cast<std::size_t>(area.y) * pitch + static_cast<std::size_t>(area.x) * page.BytesPerPixel();
      const std::span<const std::uint8_t> bytes(page.pixels.data() + offset, page.pixels.size() - offset);
      const RectI rect{area.x, area.y, area.z, area.w};
      if (page.format == AtlasFormat::Rgba8) {
        _pages[index].UpdateRgba(rect, bytes, pitch);
      } else {
        _pages[index].UpdateAlpha(rect, bytes, pitch);
      }
    }
    atlas.ClearDirty(index);
  }
  _uploaded = _pages.size();
}

void WidgetDrawer::Draw(Scene& scene, SpriteBatch& batch, int layer) {
  for (std::size_t i = 0; i < scene.RootCount(); ++i) LayoutGroup::RebuildAll(*scene.Root(i));
  const std::vector<WalkedCanvas> canvases = WalkCanvases(scene, _screen);

  // Labels lay out (and may draw new glyphs) while populating, so the pages go up after that.
  struct Pending {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const Texture* texture;
    std::optional<ScreenRect> clip;
  };
  // One mesh is reused for all graphics, so vertices and indices are copied out here; the texture
  // is only pointed to.
  std::vector<Pending> pending;
  UiMesh mesh;
  _lastGraphics = 0;
  for (const WalkedCanvas& canvas : canvases) {
    for (const WalkedGraphic& item : canvas.graphics) {
      mesh.Clear();
      Graphic& graphic = *item.graphic;
      scene.Guard("drawing", graphic, [&] { graphic.Populate(mesh); });
      if (mesh.Parts().empty()) continue;
      ++_lastGraphics;
      const Transform& transform = graphic.GetTransform();
      for (const UiMeshPart& part : mesh.Parts()) {
        Pending out{{}, part.indices, part.texture, item.clip};
        out.vertices.reserve(part.vertices.size());
        for (const UiVertex& vertex : part.vertices) {
          Color color = vertex.color;
          // Group fading scales the vertex's own alpha: 0.8 under a group alpha of 0.5 gives 0.4.
          color.a *= item.alpha;
          out.vertices.push_back(
              Vertex{_screen.WorldToScreen(transform.TransformPoint(vertex.position)), Color8::From(color), vertex.uv});
        }
        pending.push_back(std::move(out));
      }
    }
  }
  UploadGlyphPages();
  int order = 0;
  for (const Pending& item : pending) {
    if (item.clip) batch.PushClip(RectF{item.clip->x, item.clip->y, item.clip->width, item.clip->height});
    // The order rises by one for each part, across graphics and canvases, so equal layers still
    // sort in the order collected.
    batch.AddTriangles(item.texture, item.vertices, item.indices, BlendMode::Alpha, SortKey{layer, order++});
    if (item.clip) batch.PopClip();
  }
}

}  // namespace engine
