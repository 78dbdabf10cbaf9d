/*
 * Wraps an SDL renderer: makes textures, draws sprite batches and reads pictures back. Drawing
 * goes to a target texture if one is set, otherwise to the current surface, which is the window or
 * an offscreen capture. SetTarget and UseSurface keep the scale, offset and bounds in step with
 * that choice, and Draw and Clear depend on them. A frame runs from BeginFrame to Present, a
 * capture from BeginCapture to EndCapture.
 */
#include "engine/render/renderer.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/render/display_error.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/window.hpp"

namespace engine {

namespace {

constexpr std::string_view kDriver = "opengles2";

int FindDriver() {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && kDriver == info.name) return index;
  }
  return -1;
}

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToPixels(const RectF& area, glm::vec2 scale, glm::vec2 offset, const RectI& bounds) {
  const float left = std::floor(area.x * scale.x + offset.x + 0.5f);
  const float top = std::floor(area.y * scale.y + offset.y + 0.5f);
  const float right = std::floor(area.Right() * scale.x + offset.x + 0.5f);
  const float bottom = std::floor(area.Bottom() * scale.y + offset.y + 0.5f);
  const RectF clipped = RectF{left, top, right - left, bottom - top}.Intersect(
      {static_cast<float>(bounds.x), static_cast<float>(bounds.y), static_cast<float>(bounds.width),
       static_cast<float>(bounds.height)});
  return {static_cast<int>(clipped.x), static_cast<int>(clipped.y), static_cast<int>(clipped.width),
          static_cast<int>(clipped.height)};
}

}  // namespace

Renderer::Renderer(Window& window, Log& log, RendererOptions options) : _window(window), _log(log) {
  const int driver = FindDriver();
  // SDL takes an index of -1 to mean any driver that fits, so a failed search has to stop here.
  if (driver < 0) throw DisplayError(fmt::format("No {} renderer in this build of the window library", kDriver));
  // Naming the driver turns the library's own command batching off; our runs are already merged, and
  // batching keeps redundant state changes away from GL as well.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  // The batching hint must be set before this call, which reads it.
  SDL_Renderer* renderer = SDL_CreateRenderer(window.Native(), driver, flags);
  if (!renderer) throw DisplayError(fmt::format("No GL renderer for the window: {}", SDL_GetError()));
  // Make passes this shared pointer to each texture it builds; SDL_DestroyRenderer runs when the
  // last owner lets go.
  _renderer = std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer);
  // Gives a logical size to callers that ask before the first BeginFrame, as the RenderSystem
  // constructor may.
  _letterbox = window.CurrentLetterbox();
  _log.Info("Renderer {} at {}x{} pixels", DriverName(), window.PixelSize().x, window.PixelSize().y);
}

Renderer::~Renderer() = default;

std::string Renderer::DriverName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "unknown";
}

// Every texture is made here, so all of them get the size check, linear filtering and alpha
// blending. Draw sets the blend mode again for each run.
Texture Renderer::Make(std::uint32_t format, int access, glm::ivec2 size, TextureKind kind) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument(fmt::format("No texture of {}x{}", size.x, size.y));
  SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), format, access, size.x, size.y);
  if (!texture)
    throw std::runtime_error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Texture(_renderer, texture, kind, size);
}

Texture Renderer::CreateTexture(const Bitmap& picture) {
  Texture texture = Make(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Size(), TextureKind::Rgba);
  texture.Update({0, 0, picture.Width(), picture.Height()}, picture);
  return texture;
}

Texture Renderer::CreateTextureFromPng(std::span<const std::uint8_t> bytes) {
  return CreateTexture(Bitmap::Decode(bytes));
}

Texture Renderer::CreateAlphaTexture(glm::ivec2 size) {
  Texture texture = Make(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, TextureKind::Alpha);
  // A new SDL texture has undefined contents, so the alpha is zeroed before anyone fills in parts
  // of it.
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size.x) * size.y, 0);
  texture.UpdateAlpha({0, 0, size.x, size.y}, clear, size.x);
  return texture;
}

Texture Renderer::CreateYuvTexture(glm::ivec2 size) {
  // IYUV stores colour at half resolution, so both sides are rounded up to even numbers: 5 becomes
  // 6, 4 stays 4, and 0 becomes 2.
  const glm::ivec2 even = (glm::max(size, glm::ivec2(1)) + 1) / 2 * 2;
  return Make(SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, even, TextureKind::Yuv);
}

Texture Renderer::CreateTargetTexture(glm::ivec2 size) {
  Texture texture = Make(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size, TextureKind::Target);
  // The target is put back before returning, because _target would otherwise point at a local that
  // is about to go away.
  Texture* previous = _target;
  SetTarget(&texture);
  Clear(Color::Clear().WithAlpha(0));
  SetTarget(previous);
  return texture;
}

void Renderer::BeginFrame() {
  _surface = Surface::Window;
  _drawCalls = 0;
  _target = nullptr;
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  glm::ivec2 output;
  SDL_GetRendererOutputSize(_renderer.get(), &output.x, &output.y);
  // The output size may have changed since the last frame, so the letterbox is rebuilt before
  // UseSurface copies its scale and viewport.
  _letterbox = Letterbox(_window.LogicalSize(), output);
  UseSurface();
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  // Black goes over the whole output, bars included; the background then fills only the viewport.
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(_renderer.get());
  Clear(_background);
}

void Renderer::Present() {
  _lastFrameDrawCalls = _drawCalls;
  SDL_RenderPresent(_renderer.get());
}

void Renderer::BeginCapture() {
  // The capture texture is kept between captures and remade only when the logical size changes. It
  // matches that size exactly, so drawing into it needs no scaling.
  if (!_capture || _capture.Size() != _window.LogicalSize())
    _capture = Make(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _window.LogicalSize(), TextureKind::Target);
  _surface = Surface::Capture;
  _drawCalls = 0;
  _target = nullptr;
  UseSurface();
  Clear(_background);
}

Bitmap Renderer::EndCapture() {
  if (_surface != Surface::Capture) throw std::logic_error("EndCapture without BeginCapture");
  _lastFrameDrawCalls = _drawCalls;
  _target = nullptr;
  UseSurface();
  // The pixels are read while the capture is still bound; only afterwards does drawing return to
  // the window.
  Bitmap picture = ReadCurrent(_capture.Size());
  _surface = Surface::Window;
  UseSurface();
  return picture;
}

// Null means the current surface, not always the window: during a capture it leads back to the
// capture texture. The pointer is not owned, so the texture must outlive its time as target.
void Renderer::SetTarget(Texture* target) {
  if (target && target->Kind() != TextureKind::Target) throw std::logic_error("Only a target texture takes drawing");
  _target = target;
  if (!target) {
    UseSurface();
    return;
  }
  SDL_SetRenderTarget(_renderer.get(), target->Native());
  // A target texture is drawn pixel for pixel from its corner, without the window's letterbox.
  _scale = {1, 1};
  _offset = {0, 0};
  _bounds = {0, 0, target->Size().x, target->Size().y};
}

// Binds the window or the capture and loads the matching transform. It leaves _target alone, so
// callers set that to null first.
void Renderer::UseSurface() {
  if (_surface == Surface::Capture) {
    SDL_SetRenderTarget(_renderer.get(), _capture.Native());
    _scale = {1, 1};
    _offset = {0, 0};
    _bounds = {0, 0, _capture.Size().x, _capture.Size().y};
  } else {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    _scale = _letterbox.Scale();
    _offset = {static_cast<float>(_letterbox.Viewport().x), static_cast<float>(_letterbox.Viewport().y)};
    _bounds = _letterbox.Viewport();
  }
}

// Clears the bounds of the current target, which in a letterboxed window are smaller than the
// output. A 1080x1920 viewport in a 1080x2160 window takes the slower fill at the end, and the
// bars keep their black.
void Renderer::Clear(Color tint) {
  const Color8 color = Color8::From(tint);
  glm::ivec2 whole{0, 0};
  if (_target) {
    whole = _target->Size();
  } else if (_surface == Surface::Capture) {
    whole = _capture.Size();
  } else {
    SDL_GetRendererOutputSize(_renderer.get(), &whole.x, &whole.y);
  }
  // A clip left over from earlier drawing would cut the filled rectangle short.
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (_bounds == RectI{0, 0, whole.x, whole.y}) {
    // A clear of the whole target costs next to nothing; filling a rectangle costs a pass over every pixel.
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer.get());
    return;
  }
  const SDL_Rect area{_bounds.x, _bounds.y, _bounds.width, _bounds.height};
  // Without blending, the colour replaces what is there, alpha included.
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(_renderer.get(), &area);
}

// Draws the batch run by run, in the batch's order, into whatever SetTarget or UseSurface bound
// last.
void Renderer::Draw(SpriteBatch& batch) {
  // Must come first: the runs, vertices and indices are read from the batch after this.
  batch.Prepare();
  const std::vector<Vertex>& vertices = batch.RunVertices();
  _scratch.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    // Moves logical positions to pixels: with scale 0.5 and offset 20, a coordinate of 100 lands
    // on 70.
    const glm::vec2 at = vertex.position * _scale + _offset;
    _scratch[i] = {
        {at.x, at.y}, {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a}, {vertex.uv.x, vertex.uv.y}};
  }
  SDL_Renderer* renderer = _renderer.get();
  const SDL_Rect whole{_bounds.x, _bounds.y, _bounds.width, _bounds.height};
  for (const SpriteBatch::Run& run : batch.Runs()) {
    // Every run is clipped, at least to the logical screen, so nothing spills into the bars.
    const SDL_Rect clip = run.clip ? ToPixels(*run.clip, _scale, _offset, _bounds) : whole;
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state for plain shapes.
    if (run.texture)
      SDL_SetTextureBlendMode(run.texture, ToSdl(run.blend));
    else
      SDL_SetRenderDrawBlendMode(renderer, ToSdl(run.blend));
    // The vertex pointer is moved to the run's first vertex, so the run's indices must count from
    // there and not from the start of the batch.
    if (SDL_RenderGeometry(renderer, run.texture, _scratch.data() + run.firstVertex, run.vertexCount,
                           batch.RunIndices().data() + run.firstIndex, run.indexCount) != 0) {
      _log.Error("A draw call failed: {}", SDL_GetError());
      // A failed run is logged and left out of the count, and the rest are still drawn.
      continue;
    }
    ++_drawCalls;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

// SDL reads from the bound target, so this one is bound for the read and the previous one restored
// afterwards.
Bitmap Renderer::Read(Texture& target) {
  Texture* previous = _target;
  SetTarget(&target);
  Bitmap picture = ReadCurrent(target.Size());
  SetTarget(previous);
  return picture;
}

Bitmap Renderer::ReadFrame() {
  Texture* previous = _target;
  SetTarget(nullptr);
  // A capture has its texture's size; the window is read at full output size, bars included.
  glm::ivec2 size = _capture.Size();
  if (_surface == Surface::Window) SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  Bitmap picture = ReadCurrent(size);
  SetTarget(previous);
  return picture;
}

// Reads from the top left of whatever is bound; the caller must pass a size that matches it.
Bitmap Renderer::ReadCurrent(glm::ivec2 size) {
  Bitmap picture(size.x, size.y);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.Pitch()) != 0)
    throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
  return picture;
}

}  // namespace engine
