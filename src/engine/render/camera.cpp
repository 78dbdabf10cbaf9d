/*
 * Converts points between world units, surface pixels and viewport shares, working everything out
 * afresh on each call, so a change of size, viewport or target shows at once. PixelRect and
 * ViewCentre are the two anchors: the scale comes from the rectangle's height, and the conversions
 * pin its middle to the view's centre. While enabled, the component is listed in the registry,
 * which also gives the screen size when there is no target.
 */
#include "engine/render/camera.hpp"

#include "engine/render/camera_impulse.hpp"
#include "engine/render/render_json.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

glm::ivec2 Camera::SurfaceSize() const {
  if (_target && *_target) return _target->Size();
  return _registry->ScreenSize();
}

RectF Camera::PixelRect() const {
  const glm::vec2 size = SurfaceSize();
  return {_viewport.x * size.x, _viewport.y * size.y, _viewport.width * size.x, _viewport.height * size.y};
}

// Half the height of a 1920-pixel surface at size 9.6 gives 960 / 19.2 = 50. A size of zero or
// less gives 0, which ScreenToWorld checks for.
float Camera::PixelsPerUnit() const { return _orthographicSize > 0 ? PixelRect().height / (2 * _orthographicSize) : 0; }

float Camera::Aspect() const {
  const RectF rect = PixelRect();
  return rect.height > 0 ? rect.width / rect.height : 0;
}

glm::vec2 Camera::ViewCentre() const {
  const glm::vec3 position = GetTransform().Position();
  glm::vec2 centre{position.x, position.y};
  if (const auto* impulse = GetComponent<CameraImpulse>(); impulse && impulse->Enabled()) centre += impulse->Offset();
  return centre;
}

RectF Camera::WorldBounds() const {
  const glm::vec2 centre = ViewCentre();
  const float height = 2 * _orthographicSize, width = height * Aspect();
  // World y runs up, so this corner is the lowest point and the rectangle's Bottom() is its upper
  // edge.
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
  const RectF rect = PixelRect();
  const glm::vec2 offset = (world - ViewCentre()) * PixelsPerUnit();
  return {rect.x + rect.width / 2 + offset.x, rect.y + rect.height / 2 - offset.y};
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
  const RectF rect = PixelRect();
  const float perUnit = PixelsPerUnit();
  // Without a scale there is no way back from pixels, so every screen point maps to the centre.
  if (perUnit <= 0) return ViewCentre();
  const glm::vec2 offset{screen.x - rect.x - rect.width / 2, rect.y + rect.height / 2 - screen.y};
  return ViewCentre() + offset / perUnit;
}

glm::vec2 Camera::WorldToViewport(glm::vec2 world) const {
  const RectF rect = PixelRect();
  const glm::vec2 screen = WorldToScreen(world);
  return {rect.width > 0 ? (screen.x - rect.x) / rect.width : 0,
          rect.height > 0 ? (screen.y - rect.y) / rect.height : 0};
}

glm::vec2 Camera::ViewportToWorld(glm::vec2 viewport) const {
  const RectF rect = PixelRect();
  return ScreenToWorld({rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height});
}

void Camera::Describe(Fields& fields) {
  fields.Value("orthographicSize", _orthographicSize);
  fields.Value("viewport", _viewport);
  fields.Value("cullingMask", _cullingMask);
  fields.Value("clearColor", _clearColor);
  fields.Value("clears", _clears);
  fields.Value("depth", _depth);
}

void Camera::OnEnable() { _registry->Add(*this); }

void Camera::OnDisable() { _registry->Remove(*this); }

}  // namespace engine
