#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the components that draw the world: cameras and their shakes, sprites, skeletons and the
/// animations that pose them, lines, particles and world texts.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
