#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class Log;
class SpriteBatch;
class Window;

struct RendererOptions {
  /// Waits for the display at each present; off where frames run as fast as they can.
  bool vsync = true;
};

/// Draws sprite batches with the GL ES 2 renderer into the window, into a texture, or into a picture of the
/// logical screen. Positions are logical pixels; on the window they are letterboxed at the real resolution,
/// on a texture they are the texture's pixels. Counts its draw calls per frame.
class Renderer {
 public:
  Renderer(Window& window, Log& log, RendererOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Texture CreateTexture(const Bitmap& picture);
  /// Decodes PNG bytes into a texture; throws std::runtime_error on bad data.
  Texture CreateTextureFromPng(std::span<const std::uint8_t> bytes);
  /// A transparent coverage texture, filled by `Texture::UpdateAlpha`.
  Texture CreateAlphaTexture(glm::ivec2 size);
  /// A 4:2:0 texture for video frames; the size is rounded up to even numbers.
  Texture CreateYuvTexture(glm::ivec2 size);
  /// A texture to draw into with `SetTarget`, cleared to transparent.
  Texture CreateTargetTexture(glm::ivec2 size);

  /// The colour of the logical screen before anything is drawn; the bars around it are always black.
  void SetBackground(Color color) { _background = color; }

  /// Starts a frame on the window, for the window's current size.
  void BeginFrame();
  void Present();
  /// Starts a frame drawn into a picture of the logical screen instead of the window (a screenshot).
  void BeginCapture();
  Bitmap EndCapture();

  /// Draws into `target` from now on; null returns to the frame's surface (window or capture).
  void SetTarget(Texture* target);
  /// Fills the current target (on the window, the logical screen only).
  void Clear(Color color);
  void Draw(SpriteBatch& batch);
  /// Reads a target texture back into memory.
  Bitmap Read(Texture& target);
  /// Reads what the frame's surface holds so far: the window's pixels, bars included, or the capture.
  Bitmap ReadFrame();

  /// Draw calls since the frame began.
  int DrawCalls() const { return _drawCalls; }
  /// Draw calls of the last frame that was presented or captured.
  int LastFrameDrawCalls() const { return _lastFrameDrawCalls; }
  /// Where the logical screen sits in the window, as of the last BeginFrame.
  const Letterbox& CurrentLetterbox() const { return _letterbox; }
  std::string DriverName() const;

 private:
  enum class Surface { Window, Capture };
  Texture Make(std::uint32_t format, int access, glm::ivec2 size, TextureKind kind);
  void UseSurface();
  Bitmap ReadCurrent(glm::ivec2 size);

  Window& _window;
  Log& _log;
  std::shared_ptr<SDL_Renderer> _renderer;
  Color _background{0, 0, 0, 1};
  Surface _surface = Surface::Window;
  Texture* _target = nullptr;
  Texture _capture;
  Letterbox _letterbox;
  // The current target's mapping from logical pixels to its pixels, and the part that may be drawn on.
  glm::vec2 _scale{1, 1};
  glm::vec2 _offset{0, 0};
  RectI _bounds;
  int _drawCalls = 0;
  int _lastFrameDrawCalls = 0;
  std::vector<SDL_Vertex> _scratch;
};

}  // namespace engine
