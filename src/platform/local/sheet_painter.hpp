#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/text/font_stack.hpp"
#include "engine/text/text_style.hpp"
#include "platform/local/sheet_look.hpp"

namespace engine {
class Font;
class FontLibrary;
class GlyphAtlas;
class Log;
class Renderer;
class Texture;
class TextLayouter;
}  // namespace engine

namespace stelvane::platform {

/// Draws a sheet from a few shapes in the game's look, and text in the game's face, white with an ink outline.
/// Everything goes into one batch between `Begin` and `End`, in the order drawn.
class SheetPainter {
 public:
  SheetPainter(engine::Renderer& renderer, engine::Log& log, const std::filesystem::path& fontFile);
  ~SheetPainter();
  SheetPainter(const SheetPainter&) = delete;
  SheetPainter& operator=(const SheetPainter&) = delete;

  void Begin(glm::vec2 screen);
  void End();
  glm::vec2 Screen() const { return _screen; }

  /// A vertical gradient from `top` to `bottom`.
  void Rect(const engine::RectF& area, engine::Color top, engine::Color bottom);
  void RoundedRect(const engine::RectF& area, float radius, engine::Color top, engine::Color bottom);
  void Circle(glm::vec2 centre, float radius, engine::Color color);
  /// A dialog panel: ink outline, then the panel's gradient.
  void Panel(const engine::RectF& area, float radius);
  /// A stacked button (shadow, lip, face, gloss) with its label.
  void Button(const engine::RectF& area, const SheetLook::Button& look, std::string_view label, float textSize);
  void Text(std::string_view text, const engine::RectF& box, float size,
            engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center,
            engine::Color fill = engine::Color::White());

 private:
  void Polygon(const std::vector<glm::vec2>& points, float top, float bottom, engine::Color topColor,
               engine::Color bottomColor);
  const engine::Texture* PageTexture(int page);

  engine::Renderer& _renderer;
  engine::Log& _log;
  std::unique_ptr<engine::FontLibrary> _library;
  std::unique_ptr<engine::GlyphAtlas> _atlas;
  std::unique_ptr<engine::TextLayouter> _layouter;
  std::shared_ptr<engine::Font> _font;
  engine::FontStack _fonts;
  std::vector<std::unique_ptr<engine::Texture>> _pages;
  engine::SpriteBatch _batch;
  glm::vec2 _screen{1080, 1920};
};

}  // namespace stelvane::platform
