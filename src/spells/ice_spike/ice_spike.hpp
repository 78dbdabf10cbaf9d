#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/ice_spike/ice_spike_setting.hpp"

namespace engine {
class FrameClock;
class GameObject;
class Random;
class SpriteRenderer;
}  // namespace engine

namespace stelvane {

class Attacker;
class AudioSystem;
class VFXSystem;

/// One pooled ice spike. It flies point first in a straight line for its life time and pierces: every enemy
/// its trigger meets on the way is hurt once, with a spark and a sound, and the spike flies on. It ends only
/// when its time is up, wherever it is.
class IceSpike final : public engine::Component {
 public:
  using Setting = IceSpikeSetting;
  using IceSpikePool = ProjectilePool<IceSpike>;

  void OnSpawned(const IceSpikeSetting& setting, IceSpikePool* pool);
  void OnDespawned();
  /// Ends the flight once.
  void Dispose();
  void ForgetPool() { _pool = nullptr; }

  const IceSpikeSetting& GetSetting() const { return _iceSpikeSetting; }
  glm::vec3 MoveDirection() const { return _moveDirection; }
  float CurrentLifetime() const { return _currentLifetime; }
  bool IsDestroyed() const { return _isDestroy; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void OnAttacked();
  void Unsubscribe();

  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::GameObject* _effectPoint = nullptr;
  std::string _image = "GamePlay/Magic/ice_spike_1.png";
  std::string _upgradedImage = "GamePlay/Magic/ice_spike_2.png";

  engine::Injected<Attacker> _attacker{"MagicAttacker"};
  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  bool _isDestroy = false;
  IceSpikePool* _pool = nullptr;
  IceSpikeSetting _iceSpikeSetting;
  glm::vec3 _moveDirection{0.0f};
  float _currentLifetime = 0;
  engine::Event<>::Id _attackedId = 0;
};

}  // namespace stelvane
