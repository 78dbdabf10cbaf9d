/*
 * Gives an image its sprite's native size and shrinks the transform evenly if the longer side is
 * over its limit, at start when the flag is on and again after each SetFixedSize.
 */
#include "ui/sprite_adapter.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/image.hpp"

namespace stelvane {

void SpriteAdapter::Describe(engine::Fields& fields) {
  fields.Value("adjustedWidth", _adjustedWidth);
  fields.Value("adjustedHeight", _adjustedHeight);
  fields.Value("isAutoStart", _isAutoStart);
}

void SpriteAdapter::Start() {
  if (_isAutoStart) AdjustScale();
}

// Compares the longer side alone, a square counting as wide, and never enlarges: 200 by 100 in a
// box of 100 by 80 gives 0.5, while 60 by 50 gives 1.
float SpriteAdapter::FitScale(float w, float h, float W, float H) {
  if (w >= h && w > W) return W / w;
  if (w < h && h > H) return H / h;
  return 1;
}

void SpriteAdapter::AdjustScale() {
  if (!_img) _img = GetComponent<engine::Image>();
  if (!_img) return;
  const engine::Sprite* sprite = _img->CurrentSprite();
  if (!sprite) return;  // its picture has not arrived yet
  _img->SetNativeSize();
  GetTransform().SetLocalScale(glm::vec3(FitScale(sprite->size.x, sprite->size.y, _adjustedWidth, _adjustedHeight)));
}

void SpriteAdapter::SetFixedSize(float width, float height) {
  _adjustedWidth = width;
  _adjustedHeight = height;
  AdjustScale();
}

}  // namespace stelvane
