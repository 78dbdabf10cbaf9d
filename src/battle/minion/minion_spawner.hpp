#pragma once

#include <memory>
#include <string>

#include "battle/minion/minion_setting.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class Minion;
class MinionPool;
class ResSystem;

/// The supply of one minion kind for the waves of a phase: it loads the kind's template and, once it has
/// arrived, keeps a pool of that kind with a few minions made ahead. A kind whose template cannot be loaded
/// never becomes ready and spawns nothing.
class MinionSpawner : public std::enable_shared_from_this<MinionSpawner> {
 public:
  static constexpr int InitialPoolSize = 5;

  MinionSpawner(ResSystem& resSystem, engine::Instantiator& instantiator, engine::Container* container,
                engine::Log& log);
  ~MinionSpawner();
  MinionSpawner(const MinionSpawner&) = delete;
  MinionSpawner& operator=(const MinionSpawner&) = delete;

  /// Asks for the kind's template; the spawner is ready on a later frame, or never when it does not load.
  void Initialize(int minionId, engine::GameObject* parent);
  /// A minion of this kind switched on with `setting`, or none while there is no pool.
  Minion* GetMinion(const MinionSetting& setting);
  /// Empties and drops the pool, destroying the minions it holds.
  void Clean();

  int MinionId() const { return _minionId; }
  bool IsReady() const { return _isReady; }
  MinionPool* Pool() const { return _pool.get(); }
  /// The template address of a minion kind.
  static std::string TemplateAddress(int minionId);

 private:
  void InitializePool();

  ResSystem& _resSystem;
  engine::Instantiator& _instantiator;
  engine::Container* _container;
  engine::Log& _log;
  engine::GameObject* _parent = nullptr;
  int _minionId = 0;
  bool _isReady = false;
  std::unique_ptr<MinionPool> _pool;
};

}  // namespace stelvane
