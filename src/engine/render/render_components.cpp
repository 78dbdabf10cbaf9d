#include "engine/render/render_components.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera");
  registry.Register<CameraImpulse>("CameraImpulse");
  registry.Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
