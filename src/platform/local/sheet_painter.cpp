/*
 * Gathers a frame's shapes and text into one batch of triangles and hands it to the renderer at
 * the end. Callers go through `Begin`, the drawing calls and `End`, with later calls painting over
 * earlier ones. Shapes all end up in `Polygon`, while text is laid out into quads that point at
 * textures copied from the glyph atlas's pages. These textures are made when first needed and
 * refreshed in `End`.
 */
#include "platform/local/sheet_painter.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/font.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layouter.hpp"

namespace stelvane::platform {

namespace {

// Per quarter circle, which makes 11 points a corner and 44 for a rounded rectangle.
constexpr int kCornerSegments = 10;

// Blends alpha as well; `t` of 0 gives `a` and 1 gives `b`, without clamping.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color8 ToColor8(glm::vec4 color) { return engine::Color8::From({color.r, color.g, color.b, color.a}); }

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The atlas is built from the library and the layouter from the atlas, so the members must be
// initialized in this order.
SheetPainter::SheetPainter(engine::Renderer& renderer, engine::Log& log, const std::filesystem::path& fontFile)
    : _renderer(renderer),
      _log(log),
      _library(std::make_unique<engine::FontLibrary>()),
      _atlas(std::make_unique<engine::GlyphAtlas>(*_library, engine::AtlasFormat::Rgba8)),
      _layouter(std::make_unique<engine::TextLayouter>(*_atlas)) {
  _font = engine::Font::FromBytes(*_library, ReadBytes(fontFile), fontFile.filename().string(), _log);
  // Without a font the painter still works: shapes are drawn and `Text` returns early.
  if (_font) {
    _fonts.SetPrimary(_font->Face(0));
  } else {
    _log.Error("the sheets have no font: {} cannot be read", fontFile.string());
  }
}

SheetPainter::~SheetPainter() = default;

void SheetPainter::Begin(glm::vec2 screen) {
  // `Panel`, `Button` and `Text` take their scale from this, so `Begin` must come before them.
  _screen = screen;
  _batch.Clear();
}

void SheetPainter::End() {
  // Glyphs drawn into the atlas during this frame reach their textures before the batch is drawn.
  for (int page = 0; page < static_cast<int>(_pages.size()); ++page) {
    const engine::AtlasPage& pixels = _atlas->Page(page);
    if (!pixels.dirty) continue;
    const glm::ivec4 dirty = pixels.dirtyRect;
    // Bytes to the first changed pixel, at 4 a pixel: on a page 1024 wide, a change at x 10, y 2
    // starts at (2 * 1024 + 10) * 4 = 8232.
    const std::size_t offset = (static_cast<std::size_t>(dirty.y) * pixels.width + dirty.x) * 4;
    // The row pitch is that of the whole page, since the span still holds the unchanged pixels
    // between the changed rows.
    _pages[page]->UpdateRgba({dirty.x, dirty.y, dirty.z, dirty.w}, std::span(pixels.pixels).subspan(offset),
                             pixels.width * 4);
    _atlas->ClearDirty(page);
  }
  _renderer.Draw(_batch);
  _batch.Clear();
}

void SheetPainter::Rect(const engine::RectF& area, engine::Color top, engine::Color bottom) {
  Polygon({{area.x, area.y}, {area.Right(), area.y}, {area.Right(), area.Bottom()}, {area.x, area.Bottom()}}, area.y,
          area.Bottom(), top, bottom);
}

void SheetPainter::RoundedRect(const engine::RectF& area, float radius, engine::Color top, engine::Color bottom) {
  // Half the shorter side is the most that fits. `Circle` uses exactly that, so its four corner
  // centres fall together.
  radius = std::clamp(radius, 0.f, std::min(area.width, area.height) / 2);
  const std::array<glm::vec2, 4> centres{
      glm::vec2{area.Right() - radius, area.y + radius}, glm::vec2{area.Right() - radius, area.Bottom() - radius},
      glm::vec2{area.x + radius, area.Bottom() - radius}, glm::vec2{area.x + radius, area.y + radius}};
  std::vector<glm::vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    // Clockwise on screen (y down), starting at the top right corner's upper end.
    const float start = std::numbers::pi_v<float> * (-0.5f + 0.5f * static_cast<float>(corner));
    // Both ends are included; the straight sides come from joining one corner's last point to the
    // next one's first.
    for (int step = 0; step <= kCornerSegments; ++step) {
      // Corner 0 sweeps from -90 to 0 degrees, so its step 5 points to -45, up and to the right.
      const float angle = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(step) / kCornerSegments;
      points.push_back(centres[corner] + radius * glm::vec2{std::cos(angle), std::sin(angle)});
    }
  }
  Polygon(points, area.y, area.Bottom(), top, bottom);
}

void SheetPainter::Circle(glm::vec2 centre, float radius, engine::Color color) {
  RoundedRect({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, radius, color, color);
}

void SheetPainter::Panel(const engine::RectF& area, float radius) {
  // The outline lies outside `area`, so a panel covers 7 more units on each side than its
  // rectangle. The outer radius grows by as much to keep the band even round the corners.
  const float outline = SheetLook::kOutline * _screen.x / 1080;
  RoundedRect({area.x - outline, area.y - outline, area.width + outline * 2, area.height + outline * 2},
              radius + outline, SheetLook::kInk, SheetLook::kInk);
  RoundedRect(area, radius, SheetLook::kPanelLit, SheetLook::kPanel);
}

void SheetPainter::Button(const engine::RectF& area, const SheetLook::Button& look, std::string_view label,
                          float textSize) {
  const float unit = _screen.x / 1080;
  const float outline = 5 * unit, lip = 12 * unit, corner = SheetLook::kButtonCorner * unit;
  // Shadow, outline, lip, face, then the gloss across the face's upper part.
  RoundedRect({area.x, area.y + lip, area.width, area.height}, corner, SheetLook::kInk.WithAlpha(0.45f),
              SheetLook::kInk.WithAlpha(0.45f));
  RoundedRect(area, corner, SheetLook::kInk, SheetLook::kInk);
  // Unlike a panel's, a button's outline lies inside `area`; only the shadow reaches beyond it, by
  // the lip's height.
  const engine::RectF inner{area.x + outline, area.y + outline, area.width - outline * 2, area.height - outline * 2};
  RoundedRect(inner, corner - outline, look.lip, look.lip);
  // Shorter by the lip, which stays visible beneath. At scale 1 a button 164 high has an inner
  // part of 154, a face of 142 and a gloss of about 54.
  const engine::RectF face{inner.x, inner.y, inner.width, inner.height - lip};
  RoundedRect(face, corner - outline, look.face, look.face);
  RoundedRect({face.x + 14 * unit, face.y + 8 * unit, face.width - 28 * unit, face.height * 0.38f},
              (corner - outline) * 0.7f, look.gloss, look.gloss.WithAlpha(0.2f));
  // Placed in the face and not in the whole button, so the label does not sink towards the lip.
  Text(label, face, textSize);
}

void SheetPainter::Text(std::string_view text, const engine::RectF& box, float size,
                        engine::HorizontalAlignment alignment, engine::Color fill) {
  if (!_fonts.Primary() || text.empty()) return;
  engine::TextStyle style;
  style.fontSize = size;
  // Shrinking stops at 28 canvas units, and the minimum never exceeds the size asked for.
  style.minFontSize = std::min(size, 28 * _screen.x / 1080);
  style.horizontal = alignment;
  style.vertical = engine::VerticalAlignment::Middle;
  style.shrinkToFit = true;
  style.outlineWidth = 0.2f;
  style.outlineColor = {SheetLook::kInk.r, SheetLook::kInk.g, SheetLook::kInk.b, 1};
  style.colorTop = style.colorBottom = {fill.r, fill.g, fill.b, fill.a};
  // Layout has to come before `PageTexture`, as it may add glyphs to the atlas.
  const engine::LaidOutText laid = _layouter->Layout(text, _fonts, style, {box.width, box.height});
  for (const engine::TextQuad& quad : laid.quads) {
    const engine::Texture* texture = PageTexture(quad.page);
    if (!texture) continue;
    // Quad positions are relative to the box.
    const glm::vec2 at{box.x + quad.position.x, box.y + quad.position.y};
    const engine::Color8 top = ToColor8(quad.colorTop), bottom = ToColor8(quad.colorBottom);
    // Clockwise from the top left; `uv` holds the left and top edges in x and y, the right and
    // bottom ones in z and w.
    const std::array<engine::Vertex, 4> corners{
        engine::Vertex{at, top, {quad.uv.x, quad.uv.y}},
        engine::Vertex{{at.x + quad.size.x, at.y}, top, {quad.uv.z, quad.uv.y}},
        engine::Vertex{at + quad.size, bottom, {quad.uv.z, quad.uv.w}},
        engine::Vertex{{at.x, at.y + quad.size.y}, bottom, {quad.uv.x, quad.uv.w}}};
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    _batch.AddTriangles(texture, corners, indices, engine::BlendMode::Alpha, {});
  }
}

// Needs at least one point, as the centre is their mean, and the points must follow the outline in
// order.
void SheetPainter::Polygon(const std::vector<glm::vec2>& points, float top, float bottom, engine::Color topColor,
                           engine::Color bottomColor) {
  // A fan from the centre; the shapes drawn here are all convex.
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  glm::vec2 centre{0, 0};
  for (const glm::vec2& point : points) centre += point;
  centre /= static_cast<float>(points.size());
  // Keeps the division below from being by zero when the shape is flat.
  const float height = std::max(bottom - top, 1e-3f);
  // Colour depends on height alone: between 100 and 300, a point at y 150 gets a quarter of the
  // way to the bottom colour.
  auto colourAt = [&](float y) { return engine::Color8::From(Mix(topColor, bottomColor, (y - top) / height)); };
  // The centre is vertex 0, so outline point `i` becomes vertex `i + 1`.
  vertices.push_back({centre, colourAt(centre.y), {0.5f, 0.5f}});
  for (const glm::vec2& point : points) vertices.push_back({point, colourAt(point.y), {0.5f, 0.5f}});
  const int count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // The remainder closes the ring: with four points the last triangle is 0, 4, 1.
    indices.push_back(1 + (i + 1) % count);
  }
  _batch.AddTriangles(nullptr, vertices, indices, engine::BlendMode::Alpha, {});
}

// Null for a negative page or one the atlas does not have; `Text` then skips the quad.
const engine::Texture* SheetPainter::PageTexture(int page) {
  if (page < 0) return nullptr;
  // Fills in all pages up to the wanted one, so an index means the same page here and in the
  // atlas, as `End` relies on.
  while (static_cast<int>(_pages.size()) <= page) {
    const int index = static_cast<int>(_pages.size());
    if (index >= _atlas->PageCount()) return nullptr;
    const engine::AtlasPage& pixels = _atlas->Page(index);
    // Each texture has its own allocation, so pointers already in the batch survive when `_pages`
    // grows.
    _pages.push_back(std::make_unique<engine::Texture>(
        _renderer.CreateTexture(engine::Bitmap::FromRgba(pixels.width, pixels.height, pixels.pixels))));
    // The whole page was just uploaded; only glyphs added later need the partial update in `End`.
    _atlas->ClearDirty(index);
  }
  return _pages[page].get();
}

}  // namespace stelvane::platform
