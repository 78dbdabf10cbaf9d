/*
 * Lays a text out into glyph quads and draws them as triangles in the world. Submit reuses the
 * stored layout until a change sets _dirty or the glyph atlas changes generation, then maps each
 * quad from box pixels through the object's transform to the target's pixels. Describe passes
 * alignments by name and marks the layout dirty after reading.
 */
#include "engine/render/world_text.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/glyph_textures.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layouter.hpp"

namespace engine {

namespace {
HorizontalAlignment ReadHorizontal(const std::string& name) {
  if (name == "left") return HorizontalAlignment::Left;
  if (name == "center") return HorizontalAlignment::Center;
  if (name == "right") return HorizontalAlignment::Right;
  throw std::invalid_argument("a horizontal alignment is left, center or right, not '" + name + "'");
}
VerticalAlignment ReadVertical(const std::string& name) {
  if (name == "top") return VerticalAlignment::Top;
  if (name == "middle") return VerticalAlignment::Middle;
  if (name == "bottom") return VerticalAlignment::Bottom;
  throw std::invalid_argument("a vertical alignment is top, middle or bottom, not '" + name + "'");
}
// These names must match the ones the readers accept, or a written value could not be read back.
const char* Name(HorizontalAlignment alignment) {
  return alignment == HorizontalAlignment::Left ? "left" : alignment == HorizontalAlignment::Right ? "right" : "center";
}
const char* Name(VerticalAlignment alignment) {
  return alignment == VerticalAlignment::Top ? "top" : alignment == VerticalAlignment::Bottom ? "bottom" : "middle";
}
Color8 ToColor8(const glm::vec4& color, const Color& tint) {
  return Color8::From(Color{color.r, color.g, color.b, color.a} * tint);
}
}  // namespace

void WorldText::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void WorldText::Submit(DrawContext& context) {
  if (_text.empty() || _color.a <= 0) return;
  GlyphTextures* glyphs = context.Glyphs();
  if (!_layouter || !_fonts || !glyphs) {
    // The flag is never cleared, so a component warns once and not at each draw.
    if (!_warned)
      GetScene().GetLog().Warning("'{}' shows text, but the game has set up no text", GetGameObject().Path());
    _warned = true;
    return;
  }
  // Leaves _dirty alone, so a pending layout is made by a later draw.
  if (!_fonts->Primary()) return;  // the fonts are still loading
  // Stored quads point into atlas pages, so they cannot be used with another atlas generation. The
  // box is passed in its own pixels: 4x1 units at 100 per unit is 400x100.
  if (_dirty || _layout.atlasGeneration != glyphs->Atlas().Generation()) {
    _layout = _layouter->Layout(_text, *_fonts, _style, _box * _pixelsPerUnit);
    _dirty = false;
  }
  const glm::mat3 toPixels = context.PixelsFrom(GetTransform().LocalToWorld());
  auto at = [&](glm::vec2 boxPixel) {
    // Box pixels run from its top left, y down; the object stands at the box's centre.
    const glm::vec2 local{boxPixel.x / _pixelsPerUnit - _box.x / 2, _box.y / 2 - boxPixel.y / _pixelsPerUnit};
    // In a 4x1 box at 100 pixels per unit, pixel (0, 0) gives local (-2, 0.5) and pixel (400, 100)
    // gives (2, -0.5).
    const glm::vec3 pixel = toPixels * glm::vec3(local, 1);
    return glm::vec2(pixel.x, pixel.y);
  };
  const std::array<glm::vec2, 4> bounds{at({0, 0}), at({_box.x * _pixelsPerUnit, 0}),
                                        at({_box.x * _pixelsPerUnit, _box.y * _pixelsPerUnit}),
                                        at({0, _box.y * _pixelsPerUnit})};
  if (!context.InView(bounds)) return;
  // Two triangles that share the diagonal from top left to bottom right.
  static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
  for (const TextQuad& quad : _layout.quads) {
    const Texture* page = glyphs->Page(quad.page);
    if (!page) continue;
    // The tint is applied at draw time, which is why SetColor needs no new layout.
    const Color8 top = ToColor8(quad.colorTop, _color), bottom = ToColor8(quad.colorBottom, _color);
    const glm::vec2 a = quad.position, b = quad.position + quad.size;
    // Corners run from top left by way of top right; uv holds the top left in x, y and the bottom
    // right in z, w.
    const std::array<Vertex, 4> vertices{
        Vertex{at(a), top, {quad.uv.x, quad.uv.y}}, Vertex{at({b.x, a.y}), top, {quad.uv.z, quad.uv.y}},
        Vertex{at(b), bottom, {quad.uv.z, quad.uv.w}}, Vertex{at({a.x, b.y}), bottom, {quad.uv.x, quad.uv.w}}};
    context.Batch().AddTriangles(page, vertices, kQuad, Blend(), Key());
  }
}

void WorldText::Describe(Fields& fields) {
  RenderComponent::Describe(fields);
  fields.Value("text", _text);
  fields.Value("fontSize", _style.fontSize);
  fields.Value("language", _style.language);
  fields.Value("box", _box);
  fields.Value("pixelsPerUnit", _pixelsPerUnit);
  fields.Value("color", _color);
  fields.Value("outlineWidth", _style.outlineWidth);
  Color outline{_style.outlineColor.r, _style.outlineColor.g, _style.outlineColor.b, _style.outlineColor.a};
  fields.Value("outlineColor", outline);
  fields.Value("wrap", _style.wrap);
  std::string horizontal = Name(_style.horizontal), vertical = Name(_style.vertical);
  fields.Value("horizontal", horizontal);
  fields.Value("vertical", vertical);
  // A field that the template leaves out keeps the value its local began with, so copying it back
  // changes nothing. An unknown alignment name throws here.
  if (fields.Reading()) {
    _style.outlineColor = {outline.r, outline.g, outline.b, outline.a};
    _style.horizontal = ReadHorizontal(horizontal);
    _style.vertical = ReadVertical(vertical);
    _dirty = true;
  }
}

}  // namespace engine
