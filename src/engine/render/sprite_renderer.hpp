#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/render/render_component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteLibrary;

/// Draws a sprite at its object's place, turned and scaled with it, tinted and optionally mirrored. The
/// picture is either set in code or named by its asset address (`image`), which the sprite library loads;
/// until it arrives nothing is drawn.
class SpriteRenderer : public RenderComponent {
 public:
  const Sprite* GetSprite() const { return _sprite.texture ? &_sprite : nullptr; }
  void SetSprite(Sprite sprite);
  void ClearSprite();
  /// Loads the picture at `address`; a later call or SetSprite wins over a load still on its way.
  void SetImage(std::string address);
  const std::string& Image() const { return _image; }

  const Color& GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  void Submit(DrawContext& context) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void RequestImage();

  Injected<SpriteLibrary> _library{kOptional};
  Sprite _sprite;
  std::string _image;
  unsigned _request = 0;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
