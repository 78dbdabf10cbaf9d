#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the components that draw the world: cameras and their shakes, sprites, lines, particles and
/// world texts.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
