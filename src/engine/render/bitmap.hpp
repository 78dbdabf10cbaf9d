#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_types.hpp"

namespace engine {

/// A picture in memory: rows of RGBA bytes, top row first, with no padding between rows.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color8 fill = {0, 0, 0, 0});
  /// Takes `rgba`, which must hold exactly width * height * 4 bytes (std::invalid_argument otherwise).
  static Bitmap FromRgba(int width, int height, std::vector<std::uint8_t> rgba);

  /// Decodes a PNG (or any picture format the loader knows). Throws std::runtime_error on bad data.
  static Bitmap Decode(std::span<const std::uint8_t> bytes);
  /// Writes the picture as a PNG file; throws std::runtime_error when it cannot.
  void WritePng(const std::string& path) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  glm::ivec2 Size() const { return {_width, _height}; }
  bool Empty() const { return _width == 0 || _height == 0; }
  int Pitch() const { return _width * 4; }

  Color8 At(int x, int y) const;
  void Set(int x, int y, Color8 color);
  /// Copies `source` with its top left corner at (x, y); parts outside this picture are dropped.
  void Blit(const Bitmap& source, int x, int y);

  const std::uint8_t* Data() const { return _rgba.data(); }
  std::uint8_t* Data() { return _rgba.data(); }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _rgba;
};

}  // namespace engine
