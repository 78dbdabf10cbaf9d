/*
 * Lays out text through the text service and turns the resulting glyph quads into mesh quads.
 * Layout caches its result with the inputs that produced it and works again only when one of them
 * or the glyph atlas generation changes. Populate draws from that cache and applies the tint
 * itself, so a control changing its tint causes no new layout.
 */
#include "engine/widgets/label.hpp"

#include "engine/scene/fields.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text_service.hpp"
#include "engine/widgets/ui_mesh.hpp"

namespace engine {

namespace {

glm::vec4 Vec(Color color) { return {color.r, color.g, color.b, color.a}; }
Color FromVec(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

// Decides whether the cached layout can be reused, so any style field that affects layout or the
// quads' colours has to be compared here.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.language == b.language && a.horizontal == b.horizontal &&
         a.vertical == b.vertical && a.lineSpacing == b.lineSpacing && a.wrap == b.wrap &&
         a.shrinkToFit == b.shrinkToFit && a.minFontSize == b.minFontSize && a.colorTop == b.colorTop &&
         a.colorBottom == b.colorBottom && a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor &&
         a.richText == b.richText;
}

}  // namespace

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  _style.horizontal = horizontal;
  _style.vertical = vertical;
}

void Label::SetOutline(float width, Color color) {
  _style.outlineWidth = width;
  _outlineColor = color;
}

void Label::SetGradient(Color top, Color bottom) {
  _gradientTop = top;
  _gradientBottom = bottom;
}

// The language comes from the service and the colours from the label's own members; both replace
// what _style holds for them.
TextStyle Label::CurrentStyle() const {
  TextStyle style = _style;
  if (TextService* service = Service()) style.language = service->Language();
  style.colorTop = Vec(_gradientTop);
  style.colorBottom = Vec(_gradientBottom);
  style.outlineColor = Vec(_outlineColor);
  return style;
}

// Returns a reference to the cache, which the next layout overwrites.
const LaidOutText& Label::Layout() {
  TextService* service = Service();
  if (!service) {
    _laidOut = LaidOutText{};
    return _laidOut;
  }
  const TextStyle style = CurrentStyle();
  const glm::vec2 box = Rect().Size();
  const unsigned long long generation = service->Atlas().Generation();
  // The box counts because wrapping, alignment and shrinking depend on it; the generation, because
  // the quads point into atlas pages.
  if (_text == _laidText && _font == _laidFont && box == _laidBox && generation == _laidGeneration &&
      SameStyle(style, _laidStyle)) {
    return _laidOut;
  }
  const FontStack* fonts = service->Fonts(_font, style.language);
  _laidOut = fonts ? service->Layout(_text, *fonts, style, box) : LaidOutText{};
  // With no fonts nothing can be shown, so any text at all is reported as not fitting.
  if (!fonts) _laidOut.overflow = !_text.empty();
  _laidText = _text;
  _laidFont = _font;
  _laidStyle = style;
  _laidBox = box;
  // Laying out may have cleared the atlas; the quads carry the generation they belong to.
  _laidGeneration = _laidOut.atlasGeneration ? _laidOut.atlasGeneration : generation;
  return _laidOut;
}

float Label::PrefixWidth(std::size_t bytes) {
  TextService* service = Service();
  if (!service || bytes == 0) return 0;
  TextStyle style = CurrentStyle();
  style.wrap = false;
  style.shrinkToFit = false;
  // Measures at the size the label really uses, with shrinking turned off so that it is not
  // applied a second time.
  style.fontSize = UsedFontSize();
  const FontStack* fonts = service->Fonts(_font, style.language);
  if (!fonts) return 0;
  // Counts bytes, not characters; a count past the end takes the whole text.
  const std::string prefix = _text.substr(0, std::min(bytes, _text.size()));
  // Trailing spaces count here, though a line's extent leaves them out.
  const LaidOutText measured = service->Layout(prefix + "|", *fonts, style, {1e6f, 1e6f});
  // The bar closes the line so that spaces before it are measured, then its own width is taken
  // off: 34 for the prefix with the bar and 4 for the bar alone leave 30.
  const LaidOutText bar = service->Layout("|", *fonts, style, {1e6f, 1e6f});
  return measured.size.x - bar.size.x;
}

void Label::Populate(UiMesh& mesh) {
  const LaidOutText& text = Layout();
  // Without a service the layout is empty, so past this point the service pointer is not null.
  if (text.quads.empty()) return;
  TextService* service = Service();
  const LocalRect rect = Rect().Rect();
  const glm::vec2 topLeft{rect.min.x, rect.Max().y};
  const Color tint = DrawColor();
  for (const TextQuad& quad : text.quads) {
    // Layout y runs down from the top and local y runs up. With the top at 50, a quad at 10 with
    // height 20 spans 20 to 40.
    const glm::vec2 low{topLeft.x + quad.position.x, topLeft.y - quad.position.y - quad.size.y};
    const glm::vec2 high{low.x + quad.size.x, low.y + quad.size.y};
    const glm::vec2 corners[4] = {low, {low.x, high.y}, high, {high.x, low.y}};
    const glm::vec2 uvs[4] = {
        {quad.uv.x, quad.uv.w}, {quad.uv.x, quad.uv.y}, {quad.uv.z, quad.uv.y}, {quad.uv.z, quad.uv.w}};
    // The tint colours the fill; the outline keeps its own colour and only fades with it.
    const Color by = quad.layer == GlyphLayer::Fill ? tint : Color{1, 1, 1, tint.a};
    const Color top = FromVec(quad.colorTop) * by, bottom = FromVec(quad.colorBottom) * by;
    // Follows the order of the corners: bottom left, top left, top right, bottom right.
    const Color colors[4] = {bottom, top, top, bottom};
    mesh.AddQuad(service->PageTexture(quad.page), corners, uvs, colors);
  }
}

// The language is not among the fields, as CurrentStyle takes it from the service.
void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("text", _text);
  fields.Value("font", _font);
  fields.Value("fontSize", _style.fontSize);
  fields.Value("minFontSize", _style.minFontSize);
  fields.Value("shrinkToFit", _style.shrinkToFit);
  fields.Value("wrap", _style.wrap);
  fields.Value("horizontal", _style.horizontal);
  fields.Value("vertical", _style.vertical);
  fields.Value("lineSpacing", _style.lineSpacing);
  fields.Value("outlineWidth", _style.outlineWidth);
  fields.Value("outlineColor", _outlineColor);
  fields.Value("gradientTop", _gradientTop);
  fields.Value("gradientBottom", _gradientBottom);
  fields.Value("richText", _style.richText);
}

}  // namespace engine
