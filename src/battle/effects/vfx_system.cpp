/*
 * Plays named effects from pools that are built on first use. PlayEffect spawns at once when the
 * name has a pool; otherwise it starts a routine that loads the template, builds a pool, stores it
 * and then spawns from the stored one. A pool enters the map only after a successful build, so a
 * failed name is tried again at its next request.
 */
#include "battle/effects/vfx_system.hpp"

#include "battle/effects/effect.hpp"
#include "battle/effects/effect_pool.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "framework/constants/constant.hpp"
#include "framework/engine_names.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"

namespace stelvane {

VFXSystem::VFXSystem(engine::Container* container, engine::GameObject* parent)
    : _container(container), _parent(parent) {}

VFXSystem::~VFXSystem() = default;

EffectPool* VFXSystem::FindPool(const std::string& name) const {
  auto it = _factories.find(name);
  return it == _factories.end() ? nullptr : it->second.get();
}

void VFXSystem::PlayEffect(const std::string& name, glm::vec3 position, glm::vec3 scale, float rotation,
                           const std::string& sortingLayer) {
  if (EffectPool* pool = FindPool(name)) {
    Play(*pool, position, scale, rotation, sortingLayer);
    return;
  }
  _routineHost->Run(PlayLater(name, position, scale, rotation, sortingLayer), "PlayEffect");
}

// The strings are taken by value because the routine outlives the PlayEffect call whose references
// it was given.
Routine VFXSystem::PlayLater(std::string name, glm::vec3 position, glm::vec3 scale, float rotation,
                             std::string sortingLayer) {
  std::shared_ptr<EffectPool> pool;
  co_await CreateFactoryForEffect(name, pool);
  if (!pool) {
    _log->Error("Failed to create factory for effect: {}", name);
    co_return;
  }
  // Requests made while the template loaded (a volley striking in one frame) built pools of their own. The
  // first one stored is kept for good, since its instances point back at it; a later one has handed out
  // nothing yet and is emptied.
  const auto [stored, inserted] = _factories.try_emplace(name, pool);
  // With three requests for one new name in flight, three pools are built: the first to finish is
  // stored, the other two are cleared, and all three effects spawn from the stored pool.
  if (!inserted) pool->Clear();
  Play(*stored->second, position, scale, rotation, sortingLayer);
}

Routine VFXSystem::CreateFactoryForEffect(std::string name, std::shared_ptr<EffectPool>& result) {
  const std::string address = engine::Format(Constant::EffectTemplateAssetPath, name);
  const engine::TemplateNode* node = nullptr;
  co_await _resSystem->LoadTemplateAsync(address, node);
  // The node only shows that the load worked; the pool is built from the address. Returning here
  // leaves the result null, which PlayLater reports.
  if (!node) co_return;
  try {
    result = std::make_shared<EffectPool>(*_instantiator, address, _parent, _container);
  } catch (const std::exception& error) {
    _log->Error("Effect {} cannot be built: {}", name, error.what());
    result.reset();
  }
}

void VFXSystem::Play(EffectPool& pool, glm::vec3 position, glm::vec3 scale, float rotation,
                     const std::string& sortingLayer) {
  Effect* effect = pool.Spawn(position, scale, rotation);
  effect->SetSortingLayer(sortingLayer);
}

}  // namespace stelvane
