/*
 * Turns a source string into positioned glyph quads. Layout strips the colour tags, splits the
 * text into paragraphs and has Work::Shape turn each into glyphs measured in em. Wrap then fills
 * lines at a given pixel size, and since shaping does not depend on size, it can be repeated
 * cheaply while shrinking to fit. Finally Layout walks the chosen lines, fetches pictures from the
 * atlas and emits outlines before fills. Byte offsets into the tag-free text, kept as clusters,
 * tie the glyphs to line breaks and colour spans throughout.
 */
#include "engine/text/text_layouter.hpp"

#include <linebreak.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/common.hpp>
#include <string>
#include <vector>

#include "engine/text/detail/font_handles.hpp"
#include "engine/text/detail/utf8.hpp"
#include "engine/text/rich_text.hpp"

namespace engine {

namespace {

struct ShapedGlyph {
  FontFace* face = nullptr;
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // byte offset of its first character in the whole text
  float advance = 0;          // em
  float offsetX = 0;          // em
  float offsetY = 0;          // em, up
  bool space = false;         // hangs past the line's end instead of counting in its width
  bool breakBefore = false;   // a line may start with this glyph
};

struct Paragraph {
  std::vector<ShapedGlyph> glyphs;
};

struct Line {
  // Points into the caller's vector of paragraphs, which must neither grow nor go away while lines
  // are in use.
  const Paragraph* paragraph = nullptr;
  std::size_t begin = 0;  // glyph range in the paragraph
  std::size_t end = 0;
  float width = 0;  // pixels, without trailing spaces
};

struct Wrapped {
  std::vector<Line> lines;
  float width = 0;
  float height = 0;
  // Set when a line had to be cut where no break is allowed; Fits then rejects the size even if
  // the measurements are within the box.
  bool brokeWord = false;
};

// Decides only which glyphs hang at a line's end and are not drawn. Whether a line may break there
// comes from the break table, so a no-break space counts here too.
bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A); }

bool IsParagraphEnd(char32_t c) {
  return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x0B || c == 0x0C;
}

// Characters of these scripts can join a run of any script instead of starting one of their own.
bool IsNeutralScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Reduces "zh-Hant" to "zh" and "KO_kr" to "ko". The cast to unsigned char matters because tolower
// is undefined for negative values.
std::string PrimaryTag(std::string_view language) {
  std::string tag(language.substr(0, language.find_first_of("-_")));
  for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tag;
}

// Trims spaces from the end before summing, so a range holding nothing but spaces has width 0.
float Width(const Paragraph& paragraph, std::size_t begin, std::size_t end, float size) {
  while (end > begin && paragraph.glyphs[end - 1].space) --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += paragraph.glyphs[i].advance * size;
  return width;
}

}  // namespace

// Scratch storage reused by successive Shape calls to spare allocations. Because it is shared, one
// layouter cannot run two layouts at the same time.
struct TextLayouter::Work {
  hb_buffer_t* buffer = hb_buffer_create();
  std::vector<char> breaks;
  ~Work() { hb_buffer_destroy(buffer); }

  Paragraph Shape(const std::string& text, std::size_t begin, std::size_t end, const FontStack& fonts,
                  const TextStyle& style);
};

Paragraph TextLayouter::Work::Shape(const std::string& text, std::size_t begin, std::size_t end, const FontStack& fonts,
                                    const TextStyle& style) {
  Paragraph paragraph;
  // An empty paragraph still comes back as a Paragraph, which Wrap turns into an empty line, so
  // "a\n\nb" takes three lines.
  if (begin == end) return paragraph;
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  const hb_language_t language = hb_language_from_string(style.language.c_str(), -1);
  const std::string_view whole(text);

  // Runs of one face and one script, each shaped on its own with the paragraph around it as context.
  struct Run {
    std::size_t begin;
    std::size_t end;
    FontFace* face;
    hb_script_t script;
  };
  std::vector<Run> runs;
  for (std::size_t offset = begin; offset < end;) {
    const std::size_t at = offset;
    const char32_t c = utf8::Next(whole, offset);
    const hb_script_t script = hb_unicode_script(unicode, c);
    Run* run = runs.empty() ? nullptr : &runs.back();
    FontFace* face = nullptr;
    // Spaces, punctuation, digits and marks stay in the face of what they follow, so "небом." keeps its full stop
    // in the Cyrillic face; CJK punctuation still goes by language, as its place in the em differs by region.
    if (run && IsNeutralScript(script) && !FontStack::IsRegionalCharacter(c) && run->face->HasCharacter(c)) {
      face = run->face;
    } else {
      face = fonts.FaceFor(c, style.language);
    }
    // A run may mix neutral characters with one real script, but two different real scripts must
    // be shaped separately.
    const bool scriptFits = !run || IsNeutralScript(script) || IsNeutralScript(run->script) || script == run->script;
    if (run && run->face == face && scriptFits) {
      run->end = offset;
      // A run that began with neutral characters, such as an opening quote, takes on the first
      // real script that joins it.
      if (IsNeutralScript(run->script)) run->script = script;
    } else {
      runs.push_back({at, offset, face, script});
    }
  }

  for (const Run& run : runs) {
    if (run.face == nullptr) continue;
    hb_buffer_clear_contents(buffer);
    // Passes the whole paragraph but marks only the run as the item to shape, so the clusters
    // HarfBuzz reports count from the paragraph's start rather than the run's.
    hb_buffer_add_utf8(buffer, text.data() + begin, static_cast<int>(end - begin),
                       static_cast<unsigned>(run.begin - begin), static_cast<int>(run.end - run.begin));
    // Clearing the buffer also dropped its direction, script and language, so all three are set
    // again for each run.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // A run with no real script, such as "123", is shaped as Latin.
    hb_buffer_set_script(buffer, IsNeutralScript(run.script) ? HB_SCRIPT_LATIN : run.script);
    hb_buffer_set_language(buffer, language);
    hb_font_t* font = run.face->Handles().font;
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    int scaleX = 0;
    int scaleY = 0;
    hb_font_get_scale(font, &scaleX, &scaleY);
    // Dividing by the font's scale gives em units: with a scale of 2048, an advance of 1024
    // becomes 0.5 em, or 20 pixels at size 40. The lower bound of 1 avoids dividing by zero.
    const float toEmX = 1.0f / static_cast<float>(std::max(scaleX, 1));
    const float toEmY = 1.0f / static_cast<float>(std::max(scaleY, 1));
    for (unsigned i = 0; i < count; ++i) {
      ShapedGlyph glyph;
      glyph.face = run.face;
      // After shaping, this field holds a glyph index in the face, no longer a character.
      glyph.glyph = infos[i].codepoint;
      glyph.cluster = static_cast<std::uint32_t>(begin + infos[i].cluster);
      glyph.advance = static_cast<float>(positions[i].x_advance) * toEmX;
      glyph.offsetX = static_cast<float>(positions[i].x_offset) * toEmX;
      glyph.offsetY = static_cast<float>(positions[i].y_offset) * toEmY;
      std::size_t at = glyph.cluster;
      glyph.space = IsSpace(utf8::Next(whole, at));
      paragraph.glyphs.push_back(glyph);
    }
  }

  // Where lines may break, from the rules of the language; a break is taken before the first glyph of a cluster.
  const std::string tag = PrimaryTag(style.language);
  // One entry per byte of the paragraph. The library stores the verdict for the place after a
  // character at that character's last byte.
  breaks.assign(end - begin, LINEBREAK_NOBREAK);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data() + begin), end - begin, tag.c_str(), breaks.data());
  const bool spacesOnly = tag == "ko";  // Korean wraps whole words, not syllables
  for (std::size_t i = 1; i < paragraph.glyphs.size(); ++i) {
    ShapedGlyph& glyph = paragraph.glyphs[i];
    const ShapedGlyph& previous = paragraph.glyphs[i - 1];
    // Glyphs sharing a cluster belong together, so only the first of them can start a line.
    if (glyph.cluster == previous.cluster) continue;
    // The last byte of the preceding character, counted from the paragraph's start. With a
    // paragraph at byte 10 and a cluster at 13, this is entry 2.
    const std::size_t before = glyph.cluster - begin - 1;
    glyph.breakBefore = breaks[before] == LINEBREAK_ALLOWBREAK && (!spacesOnly || previous.space);
  }
  return paragraph;
}

TextLayouter::TextLayouter(GlyphAtlas& atlas) : _atlas(atlas), _work(std::make_unique<Work>()) {}

// Defined here because the unique_ptr needs the complete Work type to delete it.
TextLayouter::~TextLayouter() = default;

namespace {

// Greedy filling: each line takes as many break-separated pieces as fit; a piece wider than the whole box is cut
// between clusters.
Wrapped Wrap(const std::vector<Paragraph>& paragraphs, float size, float boxWidth, bool wrap,
             const FontMetrics& metrics, float lineSpacing) {
  Wrapped result;
  const auto close = [&](const Paragraph& paragraph, std::size_t begin, std::size_t end) {
    const float width = Width(paragraph, begin, end, size);
    result.lines.push_back({&paragraph, begin, end, width});
    result.width = std::max(result.width, width);
  };
  for (const Paragraph& paragraph : paragraphs) {
    const auto& glyphs = paragraph.glyphs;
    std::size_t lineBegin = 0;
    std::size_t lastBreak = 0;  // the latest glyph after lineBegin that a line may start with; 0 for none
    float pen = 0;              // width from lineBegin, spaces included
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (i > lineBegin && glyphs[i].breakBefore) lastBreak = i;
      const float advance = glyphs[i].advance * size;
      // Spaces never force a new line, and a line keeps at least one glyph, so even a box narrower
      // than a glyph cannot loop forever. The small tolerance absorbs rounding in the summed
      // widths.
      while (wrap && !glyphs[i].space && i > lineBegin && pen + advance > boxWidth + 0.01f) {
        std::size_t cut = lastBreak;
        if (cut <= lineBegin) {
          // No break point on this line: cut the word before this glyph, keeping clusters whole.
          cut = i;
          while (cut > lineBegin + 1 && glyphs[cut].cluster == glyphs[cut - 1].cluster) --cut;
          result.brokeWord = true;
        }
        // With glyphs 30 wide and a box of 100, "aa bb" overflows at the first b (90 + 30), so the
        // line closes after the space with a width of 60.
        close(paragraph, lineBegin, cut);
        lineBegin = cut;
        lastBreak = 0;
        pen = 0;
        // The cut may lie before glyph i, so the pen and the last break are rebuilt for glyphs
        // already carried to the new line. For "a bbbb" in the same box, the second b overflows,
        // the cut falls before the first b, and the pen restarts at 30.
        for (std::size_t j = lineBegin; j <= i; ++j) {
          if (j < i) pen += glyphs[j].advance * size;
          if (j > lineBegin && glyphs[j].breakBefore) lastBreak = j;
        }
      }
      pen += advance;
    }
    close(paragraph, lineBegin, glyphs.size());
  }
  if (!result.lines.empty()) {
    // The last line counts without gap or spacing. With ascender 0.8, descender -0.2, gap 0.1,
    // size 40 and spacing 1, three lines take 2 * 44 + 40 = 128 pixels.
    const float content = (metrics.ascender - metrics.descender) * size;
    const float advance = (metrics.ascender - metrics.descender + metrics.lineGap) * size * lineSpacing;
    result.height = static_cast<float>(result.lines.size() - 1) * advance + content;
  }
  return result;
}

// Sizes come from templates; one that is no number or absurd must not reach the rasterizer as such.
int WholeSize(float size) {
  constexpr float kLargest = 1024;
  return std::isfinite(size) ? static_cast<int>(std::lround(std::clamp(size, 1.0f, kLargest))) : 1;
}

// Uses the same tolerance as Wrap, so a line Wrap accepted is not rejected here.
bool Fits(const Wrapped& wrapped, glm::vec2 box) {
  return !wrapped.brokeWord && wrapped.width <= box.x + 0.01f && wrapped.height <= box.y + 0.01f;
}

}  // namespace

LaidOutText TextLayouter::Layout(std::string_view source, const FontStack& fonts, const TextStyle& style,
                                 glm::vec2 box) {
  LaidOutText result;
  result.atlasGeneration = _atlas.Generation();
  // This one face sets the height and baseline of every line, including lines whose glyphs come
  // from fallback faces.
  FontFace* lineFace = fonts.Primary() ? fonts.Primary().get() : fonts.FaceFor(' ', style.language);
  const int setSize = WholeSize(style.fontSize);
  result.fontSize = static_cast<float>(setSize);
  if (lineFace == nullptr) {
    result.overflow = !source.empty();
    return result;
  }
  const FontMetrics& metrics = lineFace->Metrics();

  const RichText rich = RichText::Parse(source, style.richText);
  const std::string& text = rich.Text();
  std::vector<Paragraph> paragraphs;
  // Text ending in a line break yields a final empty paragraph, while empty text yields none and
  // so no lines. The pair "\r\n" is consumed as a single break.
  for (std::size_t begin = 0, offset = 0; !text.empty();) {
    if (offset >= text.size()) {
      paragraphs.push_back(_work->Shape(text, begin, text.size(), fonts, style));
      break;
    }
    const std::size_t at = offset;
    const char32_t c = utf8::Next(text, offset);
    if (!IsParagraphEnd(c)) continue;
    paragraphs.push_back(_work->Shape(text, begin, at, fonts, style));
    if (c == '\r' && offset < text.size() && text[offset] == '\n') ++offset;
    begin = offset;
  }
  for (const Paragraph& paragraph : paragraphs) {
    // Glyph index 0 is the face's placeholder for a character it lacks.
    for (const ShapedGlyph& glyph : paragraph.glyphs) result.missingGlyphs += glyph.glyph == 0 ? 1 : 0;
  }

  int size = setSize;
  Wrapped wrapped = Wrap(paragraphs, static_cast<float>(size), box.x, style.wrap, metrics, style.lineSpacing);
  if (style.shrinkToFit && !Fits(wrapped, box)) {
    // From the top down: wrapping does not always fit better at a smaller size, and the text is shaped once, so
    // each try is only a pass over its glyphs.
    const int smallest = std::min(WholeSize(std::ceil(style.minFontSize)), setSize);
    // The smallest size is the fallback whether or not it fits. From 36 down to 28, sizes 35 to 29
    // are tried and 28 is taken if all fail.
    int best = smallest;
    for (int candidate = setSize - 1; candidate > smallest; --candidate) {
      if (Fits(Wrap(paragraphs, static_cast<float>(candidate), box.x, style.wrap, metrics, style.lineSpacing), box)) {
        best = candidate;
        break;
      }
    }
    size = best;
    wrapped = Wrap(paragraphs, static_cast<float>(size), box.x, style.wrap, metrics, style.lineSpacing);
  }
  result.fontSize = static_cast<float>(size);
  result.overflow = !Fits(wrapped, box);
  result.lineCount = static_cast<int>(wrapped.lines.size());
  result.size = {wrapped.width, wrapped.height};

  const float scale = static_cast<float>(size);
  const float content = (metrics.ascender - metrics.descender) * scale;
  const float lineAdvance = (metrics.ascender - metrics.descender + metrics.lineGap) * scale * style.lineSpacing;
  float top = 0;
  // Goes negative when the text is taller than the box, so it then sticks out equally above and
  // below.
  if (style.vertical == VerticalAlignment::Middle) top = (box.y - wrapped.height) / 2;
  if (style.vertical == VerticalAlignment::Bottom) top = box.y - wrapped.height;
  // The atlas wants a radius in 1/64 pixel, half the stroke: 0.1 em at size 40 is a 4 pixel
  // stroke, giving 128.
  const int outlineRadius =
      style.outlineWidth > 0 ? static_cast<int>(std::lround(style.outlineWidth * scale * 64.0f / 2.0f)) : 0;

  std::vector<TextQuad> fills;
  for (std::size_t index = 0; index < wrapped.lines.size(); ++index) {
    const Line& line = wrapped.lines[index];
    const float lineTop = std::round(top + static_cast<float>(index) * lineAdvance);
    const float baseline = lineTop + std::round(metrics.ascender * scale);
    float pen = 0;
    if (style.horizontal == HorizontalAlignment::Center) pen = std::round((box.x - line.width) / 2);
    if (style.horizontal == HorizontalAlignment::Right) pen = std::round(box.x - line.width);
    const auto gradient = [&](float y) {
      return glm::mix(style.colorTop, style.colorBottom,
                      std::clamp((y - lineTop) / std::max(content, 1.0f), 0.0f, 1.0f));
    };
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = line.paragraph->glyphs[i];
      // Only the drawn position is rounded. The pen keeps its fraction, so errors do not add up:
      // advances of 10.4 put glyphs at 0, 10 and 21.
      const glm::vec2 origin(std::round(pen + glyph.offsetX * scale), std::round(baseline - glyph.offsetY * scale));
      pen += glyph.advance * scale;
      if (glyph.space) continue;
      if (outlineRadius > 0) {
        const AtlasGlyph& outline = _atlas.Glyph(*glyph.face, glyph.glyph, size, outlineRadius);
        if (outline.page >= 0) {
          result.quads.push_back({origin + glm::vec2(outline.bearing), glm::vec2(outline.size), outline.page,
                                  outline.uv, style.outlineColor, style.outlineColor, GlyphLayer::Outline});
        }
      }
      const AtlasGlyph& fill = _atlas.Glyph(*glyph.face, glyph.glyph, size);
      if (fill.page < 0) continue;
      TextQuad quad{
          origin + glm::vec2(fill.bearing), glm::vec2(fill.size), fill.page, fill.uv, {}, {}, GlyphLayer::Fill};
      // Looked up by the glyph's first byte, so a ligature spanning a colour change takes the
      // colour of its first character. Outlines keep the style's colour.
      if (const auto color = rich.ColorAt(glyph.cluster)) {
        quad.colorTop = quad.colorBottom = *color;
      } else {
        // Samples the line's gradient at the picture's own edges, so a short glyph shows just its
        // slice of it.
        quad.colorTop = gradient(quad.position.y);
        quad.colorBottom = gradient(quad.position.y + quad.size.y);
      }
      fills.push_back(quad);
    }
  }
  result.quads.insert(result.quads.end(), fills.begin(), fills.end());
  return result;
}

}  // namespace engine
