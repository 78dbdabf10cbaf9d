#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

#include "engine/core/color.hpp"
#include "engine/inject/injected.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RenderRegistry;
class Texture;

/// An orthographic view of the world, centred on its object's position (plus the shake of a
/// `CameraImpulse` on the same object). It shows `OrthographicSize` world units above and below its centre,
/// so 9.6 fills a 1920-pixel-high screen at 100 pixels a unit. It draws the objects whose layer is in its
/// culling mask into its viewport: a part of the logical screen, or of its target texture when it has one.
/// Screen positions are pixels of that surface from its top left, y down; world positions have y up.
class Camera : public Component {
 public:
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  /// The part of the surface drawn on, as shares of its size from the top left.
  const RectF& Viewport() const { return _viewport; }
  void SetViewport(const RectF& viewport) { _viewport = viewport; }
  /// A bit for each object layer that the camera shows.
  std::uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  bool Shows(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u) != 0; }
  const Color& ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }
  /// Off: draws over what is there, as an overlay camera does.
  bool Clears() const { return _clears; }
  void SetClears(bool clears) { _clears = clears; }
  /// Cameras draw from the lowest depth up.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  /// Draws into `texture` (made by the render system as a target) instead of the screen; null: the screen.
  void SetTargetTexture(std::shared_ptr<Texture> texture) { _target = std::move(texture); }
  const std::shared_ptr<Texture>& TargetTexture() const { return _target; }

  /// The size of the surface drawn on: the target texture's, or the logical screen's.
  glm::ivec2 SurfaceSize() const;
  /// The viewport in the surface's pixels.
  RectF PixelRect() const;
  float PixelsPerUnit() const;
  /// Width over height of the viewport.
  float Aspect() const;
  /// The world point at the viewport's centre: the object's position and any shake.
  glm::vec2 ViewCentre() const;
  /// The world rectangle in view: x and y of its lower left corner, then width and height.
  RectF WorldBounds() const;

  glm::vec2 WorldToScreen(glm::vec2 world) const;
  glm::vec2 ScreenToWorld(glm::vec2 screen) const;
  /// Shares of the viewport from its top left: (0, 0) to (1, 1) is what the camera sees.
  glm::vec2 WorldToViewport(glm::vec2 world) const;
  glm::vec2 ViewportToWorld(glm::vec2 viewport) const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Injected<RenderRegistry> _registry;
  float _orthographicSize = 9.6f;
  RectF _viewport{0, 0, 1, 1};
  std::uint32_t _cullingMask = ~std::uint32_t{0};
  Color _clearColor{0, 0, 0, 1};
  bool _clears = true;
  int _depth = 0;
  std::shared_ptr<Texture> _target;
};

}  // namespace engine
