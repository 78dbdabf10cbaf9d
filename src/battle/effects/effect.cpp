#include "battle/effects/effect.hpp"

#include "battle/effects/effect_pool.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_component.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void Effect::Describe(engine::Fields& fields) {
  fields.Value("keepTime", _keepTime);
  fields.Objects("renderers", _renderers);
  // Parts of the effect's own object live as long as it does, through every life the pool gives it, while
  // a reference reads as null from the first return to the pool on.
  if (fields.Reading()) {
    _parts.clear();
    for (const auto& renderer : _renderers) {
      if (renderer) _parts.push_back(renderer.Get());
    }
  }
}

void Effect::OnSpawned(glm::vec3 position, glm::vec3 scale, float rotation, EffectPool* pool) {
  _pool = pool;
  _elapsed = 0;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(position);
  transform.SetLocalScale(scale);
  transform.SetRotation(rotation);
  SetSortingLayer("Default");
  GetGameObject().SetActive(true);
  // A reused instance plays its particles from the start again.
  for (engine::RenderComponent* renderer : _parts) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(renderer)) {
      particles->Clear();
      particles->Play();
    }
  }
}

void Effect::OnDespawned() {
  _pool = nullptr;
  GetGameObject().SetActive(false);
}

void Effect::Dispose() {
  if (_pool) _pool->Despawn(*this);
}

void Effect::SetSortingLayer(std::string_view layer) {
  for (engine::RenderComponent* renderer : _parts) renderer->SetSortingLayer(layer);
}

void Effect::Update() {
  _elapsed += _clock->DeltaTime();
  if (_elapsed >= _keepTime) Dispose();
}

}  // namespace stelvane
