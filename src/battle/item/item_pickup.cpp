/*
 * Carries one pickup from its spawn to its collection or exit. Initialize sets the item, the place
 * and a starting velocity and begins the sprite load, whose callback switches the collider on.
 * Update meanwhile either homes in on the target or lets the pickup fall between the side limits
 * that UpdateBoundaries works out. Two flags close its life: _collected admits one collection in
 * OnTriggerEnter, and _leaving starts one delayed destroy below the screen.
 */
#include "battle/item/item_pickup.hpp"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

#include "battle/effects/vfx_system.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

namespace {
constexpr float kWallMargin = 0.1f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kArrived = 0.00001f;
constexpr float kLeaveDelay = 1;
}  // namespace

void ItemPickup::Describe(engine::Fields& fields) {
  fields.Object("spriteRenderer", _spriteRenderer);
  fields.Object("buffGlow", _buffGlow);
  fields.Object("debuffGlow", _debuffGlow);
}

void ItemPickup::Awake() { _collider = GetComponent<engine::Collider>(); }

bool ItemPickup::CanBeCollected() const { return _collider && _collider->Enabled() && !_collected; }

void ItemPickup::Initialize(const ItemInfo& info, glm::vec3 position, engine::Transform* target) {
  _moveTarget = target;
  _itemInfo = info;
  GetTransform().SetPosition(position);
  if (_collider) _collider->SetEnabled(false);
  if (_buffGlow) _buffGlow->SetActive(info.IsBuff);
  if (_debuffGlow) _debuffGlow->SetActive(!info.IsBuff);

  // The load may finish after the pickup is gone, so the callback holds a Ref and looks the pickup
  // up again. A null sprite leaves the collider off, and the pickup then moves on but cannot be
  // collected.
  const Ref<ItemPickup> self(this);
  _resSystem->LoadSpriteAsync(engine::Format(Constant::ItemAssetPath, info.Id),
                              [self](std::shared_ptr<const engine::Sprite> sprite) {
                                ItemPickup* pickup = self.Get();
                                if (!pickup || !sprite) return;
                                if (pickup->_spriteRenderer) pickup->_spriteRenderer->SetSprite(*sprite);
                                pickup->UpdateBoundaries();
                                if (pickup->_collider) pickup->_collider->SetEnabled(true);
                              });
  UpdateBoundaries();

  // An angle of 180 points straight down and the draw tilts it to either side: 170 gives a
  // velocity of about (-0.52, -2.95) at speed 3.
  const float angle = static_cast<float>(_random->Range(170, 190)) * kDegrees;
  _curMoveSpeed = {-std::sin(angle) * MoveSpeed, std::cos(angle) * MoveSpeed, 0};
}

// The limits are for the pickup's centre, so half the sprite's width comes off each side. For a
// lane from -2 to 2 and a sprite 1 wide they are -1.4 and 1.4. Without a sprite half is 0, which
// is why the load callback calls this again.
void ItemPickup::UpdateBoundaries() {
  float half = 0;
  if (_spriteRenderer && _spriteRenderer->GetSprite()) {
    half = _spriteRenderer->GetSprite()->WorldSize().x * _spriteRenderer->GetTransform().LossyScale().x / 2;
  }
  const engine::RectF& lane = _battlefieldSystem->StelvaneMoveBoundary();
  _leftBoundary = lane.x + half + kWallMargin;
  _rightBoundary = lane.x + lane.width - half - kWallMargin;
}

void ItemPickup::Update() {
  engine::Transform& transform = GetTransform();
  const float dt = static_cast<float>(_clock->DeltaTime());
  engine::Transform* target = _moveTarget.Get();
  if (target && _itemInfo.IsBuff) {
    const glm::vec3 from = transform.Position();
    const glm::vec3 to = target->Position();
    const float distance = glm::distance(from, to);
    // Keeps the division below clear of a zero distance. A step longer than the way left lands on
    // the target, not past it: a frame of 0.1 s gives a step of 0.8, so from 0.5 away the pickup
    // arrives exactly.
    if (distance >= kArrived) {
      const float step = VipMoveSpeed * dt;
      transform.SetPosition(distance <= step ? to : from + (to - from) / distance * step);
    }
  } else {
    transform.SetLocalPosition(transform.LocalPosition() + _curMoveSpeed * dt);
  }

  const glm::vec3 local = transform.LocalPosition();
  if (local.y < _battlefieldSystem->BottomScreenLine()) {
    if (!_leaving) {
      _leaving = true;
      StartRoutine(DestroyLater(kLeaveDelay), "LeaveField");
    }
    return;
  }
  // Outside a side limit the horizontal motion flips every frame until the pickup is back inside.
  if (local.x < _leftBoundary || local.x > _rightBoundary) {
    _curMoveSpeed.x = -_curMoveSpeed.x;
    _curMoveSpeed.z = 0;
  }
}

Routine ItemPickup::DestroyLater(float seconds) {
  co_await Seconds(seconds);
  GetGameObject().GetScene().Destroy(&GetGameObject());
}

void ItemPickup::OnTriggerEnter(engine::Collider& other) {
  if (_collected || other.GetGameObject().Tag() != PlayerTag) return;
  if (_gamePlaySystem->State() != GamePlayState::GameStarted) return;
  // Set before the signal goes out, so that another contact cannot apply the item twice.
  _collected = true;
  // An item the game does not know has no sound of its own, and an empty name would only fail to load.
  const bool known =
      _itemInfo.Id >= ItemConstant::PrimaryMagicUpgrade && _itemInfo.Id <= ItemConstant::UltimateSkillCharge;
  if (_audioSystem && known) {
    const auto& sounds = _itemInfo.IsBuff ? Constant::BuffItemSounds : Constant::DebuffItemSounds;
    _audioSystem->PlaySound(sounds[static_cast<std::size_t>(_random->Range(0, 3))], false);
  }
  if (_vfxSystem) {
    _vfxSystem->PlayEffect(_itemInfo.IsBuff ? BuffEffect : DebuffEffect, GetTransform().Position(), {1, 1, 1}, 0,
                           "Effects");
  }
  // The signal points at this local, which lives only until the function returns; a listener that
  // needs the item later must copy it.
  const ItemInfo info = _itemInfo;
  _signalBus->Fire(ItemEffectActiveSignal{&info});
  GetGameObject().GetScene().Destroy(&GetGameObject());
}

}  // namespace stelvane
