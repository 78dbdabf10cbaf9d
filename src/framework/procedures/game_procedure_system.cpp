/*
 * Keeps the registered procedures in a list keyed by their runtime class and moves one current
 * pointer among them. Construct has to fill the list before Initialize can find the launch
 * procedure; from then on Tick updates whichever procedure is current. Changes asked for by type
 * or by name both end in ChangeState. The list holds plain pointers and deletes nothing, so the
 * procedures must outlive their use here.
 */
#include "framework/procedures/game_procedure_system.hpp"

#include "engine/core/clock.hpp"
#include "framework/procedures/game_launch_procedure.hpp"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace stelvane {

namespace {
std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}
}  // namespace

void GameProcedureSystem::Construct(std::vector<BaseGameProcedure*> procedures) {
  for (BaseGameProcedure* procedure : procedures) {
    const std::type_index type = typeid(*procedure);
    if (GetProcedure(type)) {
      throw std::logic_error(fmt::format("Procedure '{}' is already exist.", ClassName(typeid(*procedure))));
    }
    _procedures.emplace_back(type, procedure);
    // The procedure is already listed when OnInit runs, so it can look up itself and those
    // registered earlier, but not later ones.
    procedure->OnInit();
  }
}

void GameProcedureSystem::Initialize() {
  if (_currentProcedure) return;
  BaseGameProcedure* launch = nullptr;
  for (const auto& [type, procedure] : _procedures) {
    if (dynamic_cast<GameLaunchProcedure*>(procedure)) launch = procedure;
  }
  if (!launch) return;
  // Set before OnEnter, because a change requested from there throws when nothing is current.
  _currentProcedure = launch;
  launch->OnEnter();
}

void GameProcedureSystem::Tick() {
  if (!_currentProcedure) return;
  _currentProcedure->OnUpdate(_clock->DeltaTime(), _clock->UnscaledDeltaTime());
}

// The target is looked up before anything is left, so an unknown type throws with the current
// procedure untouched. The pointer moves before OnEnter, so a change made inside OnEnter leaves
// the right procedure; when the outer call returns, a further one may already be current.
void GameProcedureSystem::ChangeState(std::type_index type) {
  if (!_currentProcedure) throw std::logic_error("Current procedure is invalid.");
  BaseGameProcedure* next = GetProcedure(type);
  if (!next) throw std::logic_error("Procedure change error");
  _currentProcedure->OnLeave(false);
  _currentProcedure = next;
  next->OnEnter();
}

BaseGameProcedure* GameProcedureSystem::GetProcedure(std::type_index type) const {
  for (const auto& [registered, procedure] : _procedures) {
    if (registered == type) return procedure;
  }
  return nullptr;
}

std::string GameProcedureSystem::NameOf(const BaseGameProcedure& procedure) {
  std::string name = ClassName(typeid(procedure));
  // For "stelvane::MainProcedure" the last "::" is at 8, so ten characters go and "MainProcedure"
  // remains.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

BaseGameProcedure* GameProcedureSystem::FindProcedure(std::string_view className) const {
  for (const auto& [registered, procedure] : _procedures) {
    if (NameOf(*procedure) == className) return procedure;
  }
  return nullptr;
}

bool GameProcedureSystem::TryChangeProcedure(std::string_view className) {
  BaseGameProcedure* next = FindProcedure(className);
  if (!next) return false;
  ChangeState(typeid(*next));
  return true;
}

std::any GameProcedureSystem::GetData(const std::string& key) const {
  auto it = _stashData.find(key);
  return it == _stashData.end() ? std::any() : it->second;
}

void GameProcedureSystem::LateDispose() {
  if (_currentProcedure) _currentProcedure->OnLeave(true);
  for (const auto& [type, procedure] : _procedures) procedure->OnDestroy();
  _procedures.clear();
  _currentProcedure = nullptr;
}

}  // namespace stelvane
