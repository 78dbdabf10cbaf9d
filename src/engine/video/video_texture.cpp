/*
 * Copies the player's current picture into a YUV texture, unless its serial shows that it was
 * uploaded already.
 */
#include "engine/video/video_texture.hpp"

#include "engine/render/renderer.hpp"
#include "engine/video/video_player.hpp"

namespace engine {

Texture* VideoTexture::Update(const VideoPlayer& player) {
  const VideoFrame* frame = player.Frame();
  // An existing texture is kept, so the last picture is still returned after the player closes.
  if (!frame) return Get();
  if (_texture && frame->serial == _serial) return Get();
  if (!_texture || _texture->Size() != glm::ivec2(frame->width, frame->height)) {
    _texture.emplace(_renderer.CreateYuvTexture({frame->width, frame->height}));
  }
  _texture->UpdateYuv(frame->y, frame->yStride, frame->u, frame->uStride, frame->v, frame->vStride);
  _serial = frame->serial;
  ++_uploads;
  return Get();
}

}  // namespace engine
