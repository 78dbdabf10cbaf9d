/*
 * Finds a registered procedure by its bare class name, taken from run-time type information, and
 * changes to it, so no table of names has to be kept.
 */
#include "battle/procedures/procedure_route.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/inject/container.hpp"
#include "framework/procedures/base_game_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"

namespace stelvane {

namespace {
std::string PlainName(const std::type_info& type) {
  int status = 0;
  // The demangler returns memory from malloc, hence std::free as the deleter. On failure the
  // mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Keeps what follows the last separator, so a::b::Name gives Name.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}
}  // namespace

bool ChangeToProcedureNamed(GameProcedureSystem& procedures, engine::Container& container, std::string_view className) {
  for (BaseGameProcedure* procedure : container.ResolveList<BaseGameProcedure>()) {
    // The first match wins if two namespaces share a class name.
    if (!procedure || PlainName(typeid(*procedure)) != className) continue;
    procedures.ChangeState(typeid(*procedure));
    return true;
  }
  return false;
}

}  // namespace stelvane
