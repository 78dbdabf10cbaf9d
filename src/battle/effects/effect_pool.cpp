/*
 * Hands out the instances of one effect template, adding the effect's own spawn and despawn steps
 * to an engine ObjectPool.
 */
#include "battle/effects/effect_pool.hpp"

#include <stdexcept>

#include "battle/effects/effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object_pool.hpp"

namespace stelvane {

EffectPool::EffectPool(engine::Instantiator& instantiator, std::string address, engine::GameObject* parent,
                       engine::Container* container)
    : _pool(std::make_unique<engine::ObjectPool>(instantiator, std::move(address), parent, container)) {
  _pool->Prewarm(InitialSize);
}

// Defined here because the header only forward-declares ObjectPool, and unique_ptr needs the full
// type to delete it.
EffectPool::~EffectPool() = default;

Effect* EffectPool::Spawn(glm::vec3 position, glm::vec3 scale, float rotation) {
  engine::GameObject* object = _pool->Spawn();
  Effect* effect = object->GetComponent<Effect>();
  if (!effect) {
    // Returned before the throw, so the unusable object does not stay out of the pool.
    _pool->Despawn(object);
    throw std::runtime_error("the effect template " + _pool->Address() + " has no Effect on its root");
  }
  effect->OnSpawned(position, scale, rotation, this);
  return effect;
}

void EffectPool::Despawn(Effect& effect) {
  // Effect::OnDespawned clears the effect's pool pointer first, so a later Dispose does nothing
  // instead of returning it twice.
  effect.OnDespawned();
  _pool->Despawn(&effect.GetGameObject());
}

void EffectPool::Clear() { _pool->Clear(); }

std::size_t EffectPool::ActiveCount() const { return _pool->ActiveCount(); }
std::size_t EffectPool::InactiveCount() const { return _pool->InactiveCount(); }

}  // namespace stelvane
