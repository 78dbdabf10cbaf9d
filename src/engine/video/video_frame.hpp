#pragma once

#include <cstdint>

namespace engine {

/// One decoded picture in 4:2:0 planar form, as a renderer uploads it into a three-plane texture. The
/// chroma planes are half the width and half the height of the picture, rounded up. The pointers belong to
/// the player and stay valid until its next Update, Stop, Open or Close.
struct VideoFrame {
  const std::uint8_t* y = nullptr;
  const std::uint8_t* u = nullptr;
  const std::uint8_t* v = nullptr;
  int yStride = 0;
  int uStride = 0;
  int vStride = 0;
  int width = 0;
  int height = 0;
  /// Samples span 0 to 255 rather than the usual 16 to 235 (16 to 240 for chroma); the colour conversion
  /// must know.
  bool fullRange = false;
  /// When the frame appears, in seconds from the start of the current pass through the video.
  double pts = 0;
  /// Goes up whenever the player shows another picture, so an uploader can tell that it changed.
  std::uint64_t serial = 0;
};

}  // namespace engine
