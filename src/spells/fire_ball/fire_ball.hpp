#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/fire_ball/fire_ball_setting.hpp"

namespace engine {
class FrameClock;
class GameObject;
class Random;
class SpriteRenderer;
}  // namespace engine

namespace stelvane {

class Attacker;
class AudioSystem;
class MagicOutOfBoundary;
class VFXSystem;

/// One pooled fire ball. For its first tenth of a second it fans out into its place in the volley's row, one
/// picture width from its neighbours and a unit above the spell; then it flies straight up and ends at its
/// first hit, with a spark and a sound, or when it leaves the visible field. Its attacker and field reporter
/// come from the template's own container.
class FireBall final : public engine::Component {
 public:
  using Setting = FireBallSetting;
  using FireBallPool = ProjectilePool<FireBall>;
  static constexpr float SpreadTime = 0.1f;

  void OnSpawned(const FireBallSetting& setting, FireBallPool* pool);
  void OnDespawned();
  /// Ends the flight once, however many reasons arrive in one frame.
  void Dispose();
  /// The pool was emptied while this one flew; it ends by switching itself off.
  void ForgetPool() { _pool = nullptr; }

  const FireBallSetting& GetSetting() const { return _fireBallSetting; }
  glm::vec3 SpreadPosition() const { return _spreadPosition; }
  bool IsDestroyed() const { return _isDestroy; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void OnAttacked();
  void Unsubscribe();
  float PictureWidth() const;

  // Parts of the template's own tree, by pointer, since the object lives through many flights.
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::GameObject* _effectPoint = nullptr;
  std::string _image = "GamePlay/Magic/fireball_1.png";
  std::string _upgradedImage = "GamePlay/Magic/fireball_2.png";
  /// The row's spacing while no picture is shown yet, in units.
  float _fallbackWidth = 0.96f;

  engine::Injected<MagicOutOfBoundary> _outOfBoundary;
  engine::Injected<Attacker> _attacker{"MagicAttacker"};
  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  bool _isDestroy = false;
  FireBallPool* _pool = nullptr;
  FireBallSetting _fireBallSetting;
  float _spreadInterval = 0;
  glm::vec3 _spreadPosition{0.0f};
  engine::Event<>::Id _outOfBoundaryId = 0;
  engine::Event<>::Id _attackedId = 0;
};

}  // namespace stelvane
