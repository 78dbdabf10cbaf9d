/*
 * Holds pictures as rows of four bytes per pixel, red, green, blue, alpha, with no gaps between
 * rows. SDL surfaces serve only as a bridge for decoding and for writing PNG, and each is freed
 * before its method ends. Pixel access and copying clip at the edges instead of failing.
 */
#include "engine/render/bitmap.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

// Negative sizes become 0 and give an empty picture. Widening before the multiplication keeps
// large sizes from overflowing `int`.
Bitmap::Bitmap(int width, int height, Color8 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _rgba(static_cast<std::size_t>(_width) * _height * 4) {
  for (std::size_t i = 0; i < _rgba.size(); i += 4) {
    _rgba[i] = fill.r;
    _rgba[i + 1] = fill.g;
    _rgba[i + 2] = fill.b;
    _rgba[i + 3] = fill.a;
  }
}

Bitmap Bitmap::FromRgba(int width, int height, std::vector<std::uint8_t> rgba) {
  // The signs are tested first, since a negative size cast to `size_t` would turn into a huge
  // number. A 2x3 picture needs exactly 24 bytes.
  if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
    throw std::invalid_argument(fmt::format("{} bytes are no {}x{} RGBA picture", rgba.size(), width, height));
  Bitmap bitmap;
  bitmap._width = width;
  bitmap._height = height;
  bitmap._rgba = std::move(rgba);
  return bitmap;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) throw std::runtime_error(fmt::format("Cannot read the picture: {}", SDL_GetError()));
  // The 1 makes SDL_image close the stream, also when decoding fails, so no path here has to free
  // it.
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);
  if (!loaded) throw std::runtime_error(fmt::format("Cannot decode the picture: {}", IMG_GetError()));
  // RGBA32 names the byte order in memory, whatever the machine's endianness, so rows can be
  // copied as they are.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) throw std::runtime_error(fmt::format("Cannot convert the picture: {}", SDL_GetError()));
  Bitmap bitmap(converted->w, converted->h);
  SDL_LockSurface(converted);
  // Copied row by row because a surface may pad its rows, while the bitmap has none.
  for (int row = 0; row < converted->h; ++row)
    std::memcpy(bitmap.Data() + static_cast<std::size_t>(row) * bitmap.Pitch(),
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(row) * converted->pitch,
                bitmap.Pitch());
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return bitmap;
}

void Bitmap::WritePng(const std::string& path) const {
  if (Empty()) throw std::runtime_error(fmt::format("Cannot write an empty picture to {}", path));
  // The surface borrows the bitmap's pixels, hence the cast; freeing it leaves them alone. It must
  // not outlive this bitmap.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Data()), _width, _height, 32,
                                                            Pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("Cannot write {}: {}", path, IMG_GetError()));
}

Color8 Bitmap::At(int x, int y) const {
  // Outside the picture everything reads as transparent black.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  const std::uint8_t* pixel = _rgba.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color8 color) {
  // Writes outside the picture are dropped.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  std::uint8_t* pixel = _rgba.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
  pixel[0] = color.r;
  pixel[1] = color.g;
  pixel[2] = color.b;
  pixel[3] = color.a;
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
  // Clips the target to this bitmap. A 10 wide source at x = -3 gives left 0 and right 7, so
  // source columns 3 to 9 land in columns 0 to 6.
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + source._width, _width), bottom = std::min(y + source._height, _height);
  // Also keeps a negative width from becoming a huge byte count in the copy, which replaces
  // pixels, alpha included, without blending.
  if (left >= right || top >= bottom) return;
  for (int row = top; row < bottom; ++row)
    std::memcpy(_rgba.data() + (static_cast<std::size_t>(row) * _width + left) * 4,
                source._rgba.data() + (static_cast<std::size_t>(row - y) * source._width + (left - x)) * 4,
                static_cast<std::size_t>(right - left) * 4);
}

}  // namespace engine
