/*
 * Owns one SDL texture and checks its state and kind before new pixels reach SDL. Release is the
 * one place that frees the native texture, and the destructor and move assignment both go through
 * it. The weak pointer to the renderer tells whether the native texture still exists. The RGBA and
 * alpha updates also throw when the area or the data does not fit.
 */
#include "engine/render/texture.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

Texture::Texture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, TextureKind kind, glm::ivec2 size)
    : _owner(std::move(owner)), _texture(texture), _kind(kind), _size(size) {}

Texture::~Texture() { Release(); }

// The source is left without a native texture, so its destructor frees nothing.
Texture::Texture(Texture&& other) noexcept
    : _owner(std::move(other._owner)),
      _texture(std::exchange(other._texture, nullptr)),
      _kind(other._kind),
      _size(other._size) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    // The old texture goes first, while _owner still names the renderer it belongs to.
    Release();
    _owner = std::move(other._owner);
    _texture = std::exchange(other._texture, nullptr);
    _kind = other._kind;
    _size = other._size;
  }
  return *this;
}

void Texture::Release() {
  // Destroying the renderer destroys its textures, so only a live renderer's texture is ours to free.
  if (_texture && !_owner.expired()) SDL_DestroyTexture(_texture);
  _texture = nullptr;
}

// Stricter than operator bool, which stays true after the renderer has gone.
bool Texture::Usable() const { return _texture && !_owner.expired(); }

namespace {
// Empty areas are refused too. In a 64x64 texture an area at x 60 may be 4 wide, while 8 would end
// at 68.
bool Inside(const RectI& area, glm::ivec2 size) {
  return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.x + area.width <= size.x &&
         area.y + area.height <= size.y;
}
}  // namespace

void Texture::SetSmooth(bool smooth) {
  if (Usable()) SDL_SetTextureScaleMode(_texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Texture::Update(const RectI& area, const Bitmap& pixels) {
  if (pixels.Width() != area.width || pixels.Height() != area.height)
    throw std::out_of_range(fmt::format("A {}x{} picture does not fill a {}x{} area", pixels.Width(), pixels.Height(),
                                        area.width, area.height));
  UpdateRgba(area, {pixels.Data(), static_cast<std::size_t>(pixels.Pitch()) * pixels.Height()}, pixels.Pitch());
}

void Texture::UpdateRgba(const RectI& area, std::span<const std::uint8_t> rgba, int pitch) {
  if (!Usable()) throw std::logic_error("Update of a texture without a renderer");
  if (_kind != TextureKind::Rgba && _kind != TextureKind::Target)
    throw std::logic_error("RGBA pixels go to an RGBA or target texture only");
  // The last row needs only its own pixels, not a full pitch, so a part of a larger picture may
  // end where the buffer does: 10x3 pixels at pitch 64 need 64 * 2 + 40 = 168 bytes. Inside comes
  // first, which guarantees a height of at least 1 before 1 is taken off.
  if (!Inside(area, _size) || pitch < area.width * 4 ||
      rgba.size() < static_cast<std::size_t>(pitch) * (area.height - 1) + static_cast<std::size_t>(area.width) * 4)
    throw std::out_of_range(fmt::format("An update of {}x{} at {},{} does not fit a {}x{} texture or its data",
                                        area.width, area.height, area.x, area.y, _size.x, _size.y));
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  if (SDL_UpdateTexture(_texture, &rect, rgba.data(), pitch) != 0)
    throw std::runtime_error(fmt::format("Texture update failed: {}", SDL_GetError()));
}

void Texture::UpdateAlpha(const RectI& area, std::span<const std::uint8_t> alpha, int pitch) {
  if (!Usable()) throw std::logic_error("Update of a texture without a renderer");
  if (_kind != TextureKind::Alpha) throw std::logic_error("UpdateAlpha needs an alpha texture");
  if (!Inside(area, _size) || pitch < area.width ||
      alpha.size() < static_cast<std::size_t>(pitch) * (area.height - 1) + area.width)
    throw std::out_of_range("Alpha update does not fit its texture or its data");
  // The card has no alpha-only format here, so coverage travels as white with that alpha.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area.width) * area.height * 4, 255);
  // Source rows lie pitch bytes apart while the copy is packed: with width 10 and pitch 16, row 1
  // column 2 goes from alpha[18] to rgba[51].
  for (int row = 0; row < area.height; ++row)
    for (int column = 0; column < area.width; ++column)
      rgba[(static_cast<std::size_t>(row) * area.width + column) * 4 + 3] =
          alpha[static_cast<std::size_t>(row) * pitch + column];
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  if (SDL_UpdateTexture(_texture, &rect, rgba.data(), area.width * 4) != 0)
    throw std::runtime_error(fmt::format("Texture update failed: {}", SDL_GetError()));
}

void Texture::UpdateYuv(const std::uint8_t* y, int yPitch, const std::uint8_t* u, int uPitch, const std::uint8_t* v,
                        int vPitch) {
  if (!Usable()) throw std::logic_error("Update of a texture without a renderer");
  if (_kind != TextureKind::Yuv) throw std::logic_error("UpdateYuv needs a YUV texture");
  // The null area means the whole texture. The planes come without lengths, so the caller must see
  // to it that they cover it.
  if (SDL_UpdateYUVTexture(_texture, nullptr, y, yPitch, u, uPitch, v, vPitch) != 0)
    throw std::runtime_error(fmt::format("YUV texture update failed: {}", SDL_GetError()));
}

}  // namespace engine
