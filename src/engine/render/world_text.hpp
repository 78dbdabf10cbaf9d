#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/color.hpp"
#include "engine/render/render_component.hpp"
#include "engine/text/laid_out_text.hpp"
#include "engine/text/text_style.hpp"

namespace engine {

class FontStack;
class TextLayouter;

/// A text standing in the world, such as a damage number: set by the game's layouter in a box centred on its
/// object, `pixelsPerUnit` of its pixels to a world unit, and turned and scaled with the object. It is laid out
/// again only when its text or looks change or the glyph atlas starts over.
class WorldText : public RenderComponent {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  TextStyle& Style() {
    _dirty = true;
    return _style;
  }
  /// The box, in world units.
  void SetBox(glm::vec2 box) {
    _box = box;
    _dirty = true;
  }
  void SetColor(Color color) { _color = color; }
  /// The last layout; empty until the text has been drawn once.
  const LaidOutText& Layout() const { return _layout; }

  void Submit(DrawContext& context) override;
  void Describe(Fields& fields) override;

 private:
  Injected<TextLayouter> _layouter{kOptional};
  Injected<FontStack> _fonts{kOptional};
  std::string _text;
  TextStyle _style;
  glm::vec2 _box{4, 1};
  float _pixelsPerUnit = 100;
  Color _color = Color::White();
  LaidOutText _layout;
  bool _dirty = true;
  bool _warned = false;
};

}  // namespace engine
