/*
 * Carries one missile through a flight: `OnSpawned` takes the setting and subscribes to the hit
 * and boundary events, `Update` picks a target, turns and moves, and each way of ending leads
 * through `Destroy` to `Dispose`. The object is reused, so whatever a flight changes has to be set
 * again at the next spawn. `_isDestroy` marks a finished flight and keeps the object from going
 * back to the pool twice.
 */
#include "spells/magic_missile/magic_missile.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/combat/attacker.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/unit/unit.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/hit_feedback.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"

namespace stelvane {

void MagicMissile::Describe(engine::Fields& fields) {
  fields.Object("spriteRenderer", _spriteRenderer);
  fields.Object("effectPoint", _effectPoint);
  fields.Value("image", _image);
  fields.Value("upgradedImage", _upgradedImage);
}

void MagicMissile::OnSpawned(const MagicMissileSetting& setting, MagicMissilePool* pool) {
  _pool = pool;
  _isDestroy = false;
  // Clears subscriptions a former flight may have left, so that one hit is not handled twice.
  Unsubscribe();
  _outOfBoundaryId = _outOfBoundary->OnOutOfBoundary().Add(GetHandle(), [this] { Destroy(); });
  _attackedId = _attacker->OnAttacked().Add(GetHandle(), [this] { OnAttacked(); });
  _attacker->SetDamage(setting.Attack);

  _magicMissileSetting = setting;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(setting.Position);
  transform.SetRotation(0);
  _attackTarget = setting.AttackTarget;
  if (_spriteRenderer) {
    const std::string& image = setting.IsDamageUpgrade ? _upgradedImage : _image;
    // The renderer may still carry the look of the last flight; the image is set only when it
    // differs.
    if (_spriteRenderer->Image() != image) _spriteRenderer->SetImage(image);
  }
}

void MagicMissile::OnDespawned() {
  _pool = nullptr;
  _attackTarget.Reset();
  Unsubscribe();
}

// An id of 0 stands for no subscription, so this can run at despawn and again at the next spawn
// without harm.
void MagicMissile::Unsubscribe() {
  if (_outOfBoundaryId) _outOfBoundary->OnOutOfBoundary().Remove(_outOfBoundaryId);
  if (_attackedId) _attacker->OnAttacked().Remove(_attackedId);
  _outOfBoundaryId = _attackedId = 0;
}

void MagicMissile::Update() {
  if (_isDestroy) return;
  if (!_attackTarget || _attackTarget->IsDie()) {
    // The search starts from the slot the missile was fired from, not from where it is now. A
    // nearest enemy that is already dying ends the flight; no second one is looked for.
    Unit* next = _enemySystem ? _enemySystem->FindNearestEnemy(_magicMissileSetting.Position) : nullptr;
    if (!next || next->IsDie()) {
      Destroy();
      return;
    }
    _attackTarget = next;
  }
  const float delta = _clock->DeltaTime();
  // Turning comes before the nose is read, so this frame's move already follows the new heading.
  Steer(delta);
  engine::Transform& transform = GetTransform();
  const glm::vec2 up = transform.Up();
  transform.SetPosition(transform.Position() + glm::vec3(up * (_magicMissileSetting.Speed * delta), 0.0f));
}

// Turns the nose by at most `RotationSpeed` times the frame time, in degrees. With the nose at (0,
// 1) and the target at (-3, 0) from the missile, the cross product is 3 and the dot product 0, so
// the angle is +90; at 500 degrees a second and a frame of 0.02 the missile turns 10.
void MagicMissile::Steer(float delta) {
  engine::Transform& transform = GetTransform();
  const glm::vec3 at = transform.Position();
  const glm::vec3 goal = _attackTarget->GetTransform().Position();
  const glm::vec2 toTarget{goal.x - at.x, goal.y - at.y};
  const glm::vec2 up = transform.Up();
  // Without a length there is no direction to measure, so a missile exactly on its target keeps
  // its heading.
  if (glm::length(toTarget) <= 0 || glm::length(up) <= 0) return;
  // The signed angle from the nose to the target, counter-clockwise positive.
  const float cross = up.x * toTarget.y - up.y * toTarget.x;
  const float turn = std::atan2(cross, glm::dot(up, toTarget)) * 180.0f / std::numbers::pi_v<float>;
  const float step = _magicMissileSetting.RotationSpeed * delta;
  // `std::clamp` needs its lower bound not above the upper one, so neither the turning rate nor
  // the frame time may be negative.
  transform.SetRotation(transform.Rotation() + std::clamp(turn, -step, step));
}

void MagicMissile::OnAttacked() {
  // Read before `Destroy`, while the missile is still where it hit.
  const glm::vec3 at = _effectPoint ? _effectPoint->GetTransform().Position() : GetTransform().Position();
  HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
  Destroy();
}

void MagicMissile::Dispose() {
  if (_isDestroy) return;
  // Set before the pool is called, so a call that comes back here during the despawn returns at
  // once.
  _isDestroy = true;
  if (_pool) {
    _pool->Despawn(*this);
  } else {
    // With no pool to take it, the missile does its own clean-up and is switched off.
    OnDespawned();
    GetGameObject().SetActive(false);
  }
}

// Unlike `Dispose`, this also tells the handler, so code that empties its own list of missiles
// calls `Dispose` instead.
void MagicMissile::Destroy() {
  Dispose();
  // Moved out before the call, as the handler may set another.
  if (auto handler = _onDestroyed) handler(*this);
}

}  // namespace stelvane
