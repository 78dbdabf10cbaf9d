#pragma once

#include <memory>
#include <string>

#include "battle/minion/minion_setting.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class ObjectPool;
}  // namespace engine

namespace stelvane {

class Minion;

/// The minions of one kind, reused for the whole battle: a spawn switches a free one on (making one from
/// the kind's template when none is free) and hands it its setting; a despawn switches it off and ends
/// that life, so references to it read as null.
class MinionPool {
 public:
  MinionPool(engine::Instantiator& instantiator, std::string address, engine::GameObject* parent,
             engine::Container* container);
  ~MinionPool();

  /// Makes `count` minions ahead of need, switched off under the pool's parent.
  void Prewarm(std::size_t count);
  Minion* Spawn(const MinionSetting& setting);
  void Despawn(Minion& minion);
  /// Destroys every minion of the pool.
  void Clear();

  std::size_t ActiveCount() const;
  std::size_t InactiveCount() const;

 private:
  std::unique_ptr<engine::ObjectPool> _pool;
};

}  // namespace stelvane
