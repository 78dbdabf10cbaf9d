#pragma once

#include "engine/core/type_id.hpp"
#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class FrameClock;
}

namespace stelvane {

/// The machine of procedures: one instance of each procedure class, one current, a change on request that
/// runs entirely inside the asking call (also from a procedure's own `OnEnter`), and a small stash through
/// which a procedure hands data to a later one.
class GameProcedureSystem final : public engine::Initializable, public engine::Tickable, public engine::LateDisposable {
 public:
  /// Registers the procedures in order; a second procedure of one class stops start-up.
  void Construct(std::vector<BaseGameProcedure*> procedures);
  /// Makes `GameLaunchProcedure` current when nothing is.
  void Initialize() override;
  void Tick() override;
  /// Leaves the current procedure as a shut-down, then destroys every procedure.
  void LateDispose() override;

  template <typename T>
  void ChangeProcedure() {
    ChangeState(typeid(T));
  }
  void ChangeState(std::type_index type);

  /// The registered instance, or null; throws when the registered instance is not a `T`.
  template <typename T>
  T* GetProcedure() const {
    BaseGameProcedure* procedure = GetProcedure(typeid(T));
    if (!procedure) return nullptr;
    T* typed = dynamic_cast<T*>(procedure);
    if (!typed) throw std::logic_error("Procedure is not of the asked class");
    return typed;
  }
  BaseGameProcedure* GetProcedure(std::type_index type) const;
  /// The registered procedure whose class has this name (without its namespace), or null.
  BaseGameProcedure* FindProcedure(std::string_view className) const;
  /// Changes to the procedure of that class name when one is registered; false, changing nothing, otherwise.
  /// For hand-overs to procedures that a build may lack.
  bool TryChangeProcedure(std::string_view className);
  /// The class name of a procedure, without its namespace.
  static std::string NameOf(const BaseGameProcedure& procedure);

  bool IsRunning() const { return _currentProcedure != nullptr; }
  BaseGameProcedure* Current() const { return _currentProcedure; }
  /// The current procedure as a `T`; throws when it is another, so a screen never acts on the wrong one.
  template <typename T>
  T& CurrentAs() const {
    T* typed = dynamic_cast<T*>(_currentProcedure);
    if (!typed) throw std::logic_error("The current procedure is not the one this screen expects");
    return *typed;
  }

  void StashData(const std::string& key, std::any data) { _stashData[key] = std::move(data); }
  bool HasData(const std::string& key) const { return _stashData.contains(key); }
  /// The stored value, or an empty `std::any`.
  std::any GetData(const std::string& key) const;
  void RemoveData(const std::string& key) { _stashData.erase(key); }

 private:
  Injected<engine::FrameClock> _clock;
  std::vector<std::pair<std::type_index, BaseGameProcedure*>> _procedures;
  BaseGameProcedure* _currentProcedure = nullptr;
  std::map<std::string, std::any> _stashData;
};

}  // namespace stelvane
