#pragma once

namespace engine {
class ComponentRegistry;
}

namespace stelvane {

/// Registers the interface's components under their own names, for templates.
void RegisterUIComponents(engine::ComponentRegistry& registry);

}  // namespace stelvane
