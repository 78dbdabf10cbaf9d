/*
 * Draws a sprite as one textured quad and keeps track of which picture load still counts. Setting
 * a sprite or naming an image raises a request number, and a finished load is taken only if its
 * number is still the newest. Submit draws whatever sprite is held at that moment.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void SpriteRenderer::SetSprite(Sprite sprite) {
  ++_request;  // a load still on its way no longer applies
  _sprite = std::move(sprite);
}

void SpriteRenderer::ClearSprite() { SetSprite({}); }

void SpriteRenderer::SetImage(std::string address) {
  _image = std::move(address);
  RequestImage();
}

void SpriteRenderer::Awake() {
  RenderComponent::Awake();
  if (!_image.empty() && !_sprite.texture) RequestImage();
}

void SpriteRenderer::RequestImage() {
  const unsigned request = ++_request;
  // The number has already gone up, so an empty address also cancels a load under way.
  if (_image.empty()) {
    _sprite = {};
    return;
  }
  if (!_library) {
    GetScene().GetLog().Error("'{}' names the picture {} but the game has no sprite library", GetGameObject().Path(),
                              _image);
    return;
  }
  _library->Load(_image, GetHandle(), [this, request](const Sprite* sprite) {
    if (request != _request) return;
    _sprite = sprite ? *sprite : Sprite{};
  });
}

void SpriteRenderer::Submit(DrawContext& context) {
  // A target texture cannot be read while it is being drawn into, so a sprite showing that same
  // texture is left out.
  if (!_sprite.texture || _sprite.texture == context.Target() || _color.a <= 0) return;
  const glm::vec2 size = _sprite.WorldSize();
  // The pivot is the fraction of the size that lands on the object's origin: a width of 2 with
  // pivot 0.5 runs from -1 to 1.
  const float left = -_sprite.pivot.x * size.x, right = left + size.x;
  const float bottom = -_sprite.pivot.y * size.y, top = bottom + size.y;
  const glm::mat3 toPixels = context.PixelsFrom(GetTransform().LocalToWorld());
  auto at = [&toPixels](float x, float y) {
    const glm::vec3 point = toPixels * glm::vec3(x, y, 1);
    return glm::vec2(point.x, point.y);
  };
  const std::array<glm::vec2, 4> corners{at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
  if (!context.InView(corners)) return;
  RectF uv = _sprite.UvRect();
  // Mirroring swaps the picture's edges and leaves the corners alone, so an off-centre pivot does
  // not move the quad.
  if (_flipX) uv = {uv.Right(), uv.y, -uv.width, uv.height};
  if (_flipY) uv = {uv.x, uv.Bottom(), uv.width, -uv.height};
  context.Batch().AddQuad(_sprite.texture, corners, uv, _color, Blend(), Key());
}

void SpriteRenderer::Describe(Fields& fields) {
  RenderComponent::Describe(fields);
  fields.Value("image", _image);
  fields.Value("color", _color);
  fields.Value("flipX", _flipX);
  fields.Value("flipY", _flipY);
}

}  // namespace engine
