#pragma once

namespace engine {

class ComponentRegistry;

/// Registers every interface component under its own name, for templates.
void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace engine
