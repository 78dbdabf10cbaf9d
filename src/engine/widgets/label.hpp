#pragma once

#include "engine/core/color.hpp"
#include "engine/inject/injected.hpp"
#include "engine/text/laid_out_text.hpp"
#include "engine/text/text_style.hpp"
#include "engine/widgets/graphic.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class TextService;

NLOHMANN_JSON_SERIALIZE_ENUM(HorizontalAlignment, {{HorizontalAlignment::Left, "left"},
                                                   {HorizontalAlignment::Center, "center"},
                                                   {HorizontalAlignment::Right, "right"}})
NLOHMANN_JSON_SERIALIZE_ENUM(VerticalAlignment, {{VerticalAlignment::Top, "top"},
                                                 {VerticalAlignment::Middle, "middle"},
                                                 {VerticalAlignment::Bottom, "bottom"}})

/// A text in its rectangle, set in the named font's stack for the current language: wrapped, aligned, shrunk
/// between its smallest and its own size until it fits, outlined, with a top-to-bottom gradient and colour tags.
/// It says when the text does not fit even so. The layout is kept until something it depends on changes.
class Label : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const std::string& Font() const { return _font; }
  void SetFont(std::string font) { _font = std::move(font); }
  float FontSize() const { return _style.fontSize; }
  void SetFontSize(float size) { _style.fontSize = size; }
  void SetMinFontSize(float size) { _style.minFontSize = size; }
  void SetShrinkToFit(bool shrink) { _style.shrinkToFit = shrink; }
  void SetWrap(bool wrap) { _style.wrap = wrap; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  /// Outline width in em; 0 for none.
  void SetOutline(float width, Color color);
  /// The fill from top to bottom of each line; the label's colour tints both.
  void SetGradient(Color top, Color bottom);
  void SetRichText(bool rich) { _style.richText = rich; }
  void SetTextService(TextService* service) { _service = service; }

  /// Sets the text now if anything changed, and returns it.
  const LaidOutText& Layout();
  /// The text does not fit its rectangle, even at the smallest size allowed.
  bool Overflow() { return Layout().overflow; }
  /// The size the text is set at, after shrinking.
  float UsedFontSize() { return Layout().fontSize; }
  /// The width of the first `bytes` bytes of the text set on one line, for a caret.
  float PrefixWidth(std::size_t bytes);

  void Populate(UiMesh& mesh) override;
  void Describe(Fields& fields) override;

 private:
  TextService* Service() const { return _service ? _service : _injected.Get(); }
  TextStyle CurrentStyle() const;

  Injected<TextService> _injected{kOptional};
  TextService* _service = nullptr;
  std::string _text;
  std::string _font = "default";
  TextStyle _style;
  Color _gradientTop = Color::White(), _gradientBottom = Color::White();
  Color _outlineColor{0.086f, 0.059f, 0.227f, 1};

  // What the kept layout was made from.
  LaidOutText _laidOut;
  std::string _laidText;
  TextStyle _laidStyle;
  std::string _laidFont;
  glm::vec2 _laidBox{-1, -1};
  unsigned long long _laidGeneration = 0;
};

}  // namespace engine
