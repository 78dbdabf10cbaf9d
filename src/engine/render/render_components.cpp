/*
 * Binds each component class that takes part in drawing to the name it is registered under, in one
 * call on the component registry.
 */
#include "engine/render/render_components.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Each class is paired with its name by hand, so a new drawing component needs its own line here
  // as well as its header above.
  registry.Register<Camera>("Camera");
  registry.Register<CameraImpulse>("CameraImpulse");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<SkeletonAnimation>("SkeletonAnimation");
  registry.Register<SkeletonRenderer>("SkeletonRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<WorldText>("WorldText");
}

}  // namespace engine
