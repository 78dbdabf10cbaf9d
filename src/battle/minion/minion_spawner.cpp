/*
 * Loads the template of one minion kind and, once it arrives, builds the pool that serves spawn
 * requests. The load callback links the two halves: it makes and fills the pool first and reports
 * the spawner ready after that. Spawning depends on the pool itself, not on the ready flag.
 */
#include "battle/minion/minion_spawner.hpp"

#include <string>

#include "battle/minion/minion.hpp"
#include "battle/minion/minion_pool.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

MinionSpawner::MinionSpawner(ResSystem& resSystem, engine::Instantiator& instantiator, engine::Container* container,
                             engine::Log& log)
    : _resSystem(resSystem), _instantiator(instantiator), _container(container), _log(log) {}

// Defined here because destroying the unique_ptr needs the complete MinionPool, which the header
// only declares.
MinionSpawner::~MinionSpawner() = default;

std::string MinionSpawner::TemplateAddress(int minionId) {
  // Kind 7 puts the name Minion_7 into the path pattern.
  return engine::Format(Constant::GamePlayTemplateAssetPath, "Minion_" + std::to_string(minionId));
}

// The spawner must already be owned by a shared_ptr: otherwise weak_from_this is empty, the lock
// in the callback fails and no pool is made.
void MinionSpawner::Initialize(int minionId, engine::GameObject* parent) {
  _isReady = false;
  _minionId = minionId;
  _parent = parent;
  // The spawner may be dropped before its template arrives (a new phase, the battle left).
  std::weak_ptr<MinionSpawner> self = weak_from_this();
  _resSystem.LoadTemplateAsync(TemplateAddress(minionId), [self, minionId](const engine::TemplateNode* node) {
    const auto spawner = self.lock();
    if (!spawner) return;
    if (!node) {
      spawner->_log.Error("The minion template {} was not found", TemplateAddress(minionId));
      return;
    }
    spawner->InitializePool();
    spawner->_isReady = true;
  });
}

void MinionSpawner::InitializePool() {
  _pool = std::make_unique<MinionPool>(_instantiator, TemplateAddress(_minionId), _parent, _container);
  _pool->Prewarm(InitialPoolSize);
}

Minion* MinionSpawner::GetMinion(const MinionSetting& setting) { return _pool ? _pool->Spawn(setting) : nullptr; }

void MinionSpawner::Clean() {
  if (!_pool) return;
  _pool->Clear();
  _pool.reset();
}

}  // namespace stelvane
