#pragma once

namespace engine {
class ComponentRegistry;
}

namespace stelvane {

/// Registers the components that spell and projectile templates name.
void RegisterSpellComponents(engine::ComponentRegistry& registry);

}  // namespace stelvane
