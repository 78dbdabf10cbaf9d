/*
 * Wraps the engine's object pool so that a minion is told of the start and end of each life. Spawn
 * takes an object and hands its Minion the setting and this pool; Despawn switches the object off
 * and lets the minion clean up before giving it back.
 */
#include "battle/minion/minion_pool.hpp"

#include <stdexcept>

#include "battle/minion/minion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object_pool.hpp"

namespace stelvane {

MinionPool::MinionPool(engine::Instantiator& instantiator, std::string address, engine::GameObject* parent,
                       engine::Container* container)
    : _pool(std::make_unique<engine::ObjectPool>(instantiator, std::move(address), parent, container)) {}

MinionPool::~MinionPool() = default;

void MinionPool::Prewarm(std::size_t count) { _pool->Prewarm(count); }

Minion* MinionPool::Spawn(const MinionSetting& setting) {
  engine::GameObject* object = _pool->Spawn();
  Minion* minion = object->GetComponent<Minion>();
  if (!minion) {
    // The object already counts as taken, so it goes back before the throw; otherwise each failed
    // spawn would leave one more active.
    _pool->Despawn(object);
    throw std::runtime_error("the minion template " + _pool->Address() + " has no Minion on its root");
  }
  minion->OnSpawned(setting, this);
  return minion;
}

void MinionPool::Despawn(Minion& minion) {
  engine::GameObject& object = minion.GetGameObject();
  object.SetActive(false);
  minion.OnDespawned();
  // The engine's pool ends the life: routines stop and references to it read as null.
  _pool->Despawn(&object);
}

void MinionPool::Clear() { _pool->Clear(); }

std::size_t MinionPool::ActiveCount() const { return _pool->ActiveCount(); }
std::size_t MinionPool::InactiveCount() const { return _pool->InactiveCount(); }

}  // namespace stelvane
