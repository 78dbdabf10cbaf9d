#pragma once

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class RenderComponent;
}  // namespace engine

namespace stelvane {

class EffectPool;

/// A short-lived picture played by name: it places itself when its pool hands it out and goes back after
/// its keep time of game time, so it lasts longer in slow motion and stands still while the game is paused.
class Effect : public engine::Component {
 public:
  /// Handed out: remembers the pool, starts its time over, takes its place and shows itself on "Default".
  virtual void OnSpawned(glm::vec3 position, glm::vec3 scale, float rotation, EffectPool* pool);
  /// Back in the pool: forgets it and switches itself off.
  virtual void OnDespawned();
  /// Returns itself to its pool, when it has one.
  virtual void Dispose();
  void SetSortingLayer(std::string_view layer);

  float KeepTime() const { return _keepTime; }
  float Elapsed() const { return _elapsed; }
  EffectPool* Pool() const { return _pool; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

  float _keepTime = 2;

 private:
  Injected<engine::FrameClock> _clock;
  std::vector<engine::Ref<engine::RenderComponent>> _renderers;
  std::vector<engine::RenderComponent*> _parts;
  EffectPool* _pool = nullptr;
  float _elapsed = 0;
};

}  // namespace stelvane
