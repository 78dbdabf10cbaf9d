#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_types.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TextureKind {
  Rgba,    // a picture; may be updated in parts (atlas pages)
  Alpha,   // coverage only, drawn white and tinted by the vertex colour (text)
  Yuv,     // 4:2:0 planes, replaced every frame (video)
  Target,  // drawn into, then drawn with (a camera's picture)
};

/// A picture on the graphics card. Made by the `Renderer`; moving it keeps every draw that uses it valid, and
/// one that outlives its renderer is harmless (the renderer already took the pixels with it).
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  explicit operator bool() const { return _texture != nullptr; }
  TextureKind Kind() const { return _kind; }
  glm::ivec2 Size() const { return _size; }

  /// Replaces a part of an RGBA or target texture with `pixels` (the rectangle's size).
  void Update(const RectI& area, const Bitmap& pixels);
  /// The same from raw RGBA rows of `pitch` bytes each, such as a part of a larger picture.
  void UpdateRgba(const RectI& area, std::span<const std::uint8_t> rgba, int pitch);
  /// Replaces a part of an alpha texture; `alpha` holds `pitch` bytes a row.
  void UpdateAlpha(const RectI& area, std::span<const std::uint8_t> alpha, int pitch);
  /// Replaces the whole picture of a YUV texture from its three planes (U and V at half size).
  void UpdateYuv(const std::uint8_t* y, int yPitch, const std::uint8_t* u, int uPitch, const std::uint8_t* v,
                 int vPitch);

  /// Smooth (the default) blends neighbouring pixels when the picture is scaled; off takes the nearest one,
  /// which is as good for pictures drawn at their own size and cheaper for a renderer without a card.
  void SetSmooth(bool smooth);

  SDL_Texture* Native() const { return _texture; }

 private:
  friend class Renderer;
  Texture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, TextureKind kind, glm::ivec2 size);
  bool Usable() const;
  void Release();

  std::weak_ptr<SDL_Renderer> _owner;
  SDL_Texture* _texture = nullptr;
  TextureKind _kind = TextureKind::Rgba;
  glm::ivec2 _size{0, 0};
};

}  // namespace engine
