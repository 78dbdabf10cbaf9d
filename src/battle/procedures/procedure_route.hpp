#pragma once

#include <string_view>

namespace engine {
class Container;
}

namespace stelvane {

class GameProcedureSystem;

/// Changes to the registered procedure whose class has `className` (without its namespace), so that a
/// procedure can hand over to one that lives elsewhere in the game without knowing its type. False, changing
/// nothing, when none is registered.
bool ChangeToProcedureNamed(GameProcedureSystem& procedures, engine::Container& container, std::string_view className);

}  // namespace stelvane
