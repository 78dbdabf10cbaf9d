#pragma once

namespace engine {
class ComponentRegistry;
}

namespace stelvane {

/// Registers the components that battle templates name: combat, units, effects and the field.
void RegisterBattleComponents(engine::ComponentRegistry& registry);

}  // namespace stelvane
