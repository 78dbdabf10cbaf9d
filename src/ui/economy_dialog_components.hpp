#pragma once

namespace engine {
class ComponentRegistry;
}

namespace stelvane {

/// Names the components of the stamina, gem exchange, daily task, settings and language dialogs and of the
/// developer panel for templates.
void RegisterEconomyDialogComponents(engine::ComponentRegistry& registry);

}  // namespace stelvane
