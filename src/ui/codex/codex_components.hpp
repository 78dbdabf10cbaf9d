#pragma once

namespace engine {
class ComponentRegistry;
}

namespace stelvane {

/// Names the codex's components for templates.
void RegisterCodexComponents(engine::ComponentRegistry& registry);

}  // namespace stelvane
