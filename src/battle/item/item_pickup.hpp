#pragma once

#include <glm/vec3.hpp>

#include "battle/item/item_info.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Collider;
class FrameClock;
class GameObject;
class Random;
class SignalBus;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class BattlefieldSystem;
class GamePlaySystem;
class ResSystem;
class VFXSystem;

/// One item falling down the field from where a minion died, bouncing off the sides of the Stelvane's lane,
/// until the Stelvane touches it during live play or it drops out at the bottom. A helpful item flies
/// straight to its target when it has one. It cannot be collected until its picture is in.
class ItemPickup final : public engine::Component, public engine::TriggerListener {
 public:
  static constexpr float MoveSpeed = 3;
  static constexpr float VipMoveSpeed = 8;
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* BuffEffect = "ItemPickupBuff";
  static constexpr const char* DebuffEffect = "ItemPickupDebuff";

  void Initialize(const ItemInfo& info, glm::vec3 position, engine::Transform* target);

  const ItemInfo& Info() const { return _itemInfo; }
  glm::vec3 Velocity() const { return _curMoveSpeed; }
  float LeftBoundary() const { return _leftBoundary; }
  float RightBoundary() const { return _rightBoundary; }
  bool CanBeCollected() const;

  void OnTriggerEnter(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateBoundaries();
  Routine DestroyLater(float seconds);

  Injected<BattlefieldSystem> _battlefieldSystem;
  Injected<ResSystem> _resSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<AudioSystem> _audioSystem{kOptional};
  Injected<VFXSystem> _vfxSystem{kOptional};
  Injected<engine::FrameClock> _clock;
  Injected<engine::Random> _random;

  Ref<engine::SpriteRenderer> _spriteRenderer;
  Ref<engine::GameObject> _buffGlow;
  Ref<engine::GameObject> _debuffGlow;
  Ref<engine::Transform> _moveTarget;
  engine::Collider* _collider = nullptr;
  ItemInfo _itemInfo;
  float _leftBoundary = 0;
  float _rightBoundary = 0;
  glm::vec3 _curMoveSpeed{0.0f};
  bool _leaving = false;
  bool _collected = false;
};

}  // namespace stelvane
