/*
 * Flies one pooled spike along a fixed direction until its life time is used up. OnSpawned reduces
 * the fire direction to a unit vector, turns the picture to match and subscribes to the attacker,
 * while Update moves the spike and counts its time. Hits only play feedback; the expired timer is
 * what leads to Dispose and back to the pool.
 */
#include "spells/ice_spike/ice_spike.hpp"

#include <glm/geometric.hpp>

#include <cmath>

#include "battle/combat/attacker.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/hit_feedback.hpp"

namespace stelvane {

namespace {
// Shorter directions count as none, which avoids dividing by a length near zero.
constexpr float MinDirectionLength = 0.00001f;
// Converts the radians of atan2 for SetRotation. A spike flying straight up has an angle of 90
// degrees, and the 90 taken off leaves the picture unturned.
constexpr float DegreesPerRadian = 57.29577951308232f;
}  // namespace

void IceSpike::Describe(engine::Fields& fields) {
  fields.Object("spriteRenderer", _spriteRenderer);
  fields.Object("effectPoint", _effectPoint);
  fields.Value("image", _image);
  fields.Value("upgradedImage", _upgradedImage);
}

void IceSpike::OnSpawned(const IceSpikeSetting& setting, IceSpikePool* pool) {
  _pool = pool;
  _isDestroy = false;
  Unsubscribe();
  _attackedId = _attacker->OnAttacked().Add(GetHandle(), [this] { OnAttacked(); });
  _attacker->SetDamage(setting.Attack);

  _iceSpikeSetting = setting;
  const glm::vec3 flat{setting.FireDirection.x, setting.FireDirection.y, 0.0f};
  const float length = glm::length(flat);
  // (3, 4) has length 5 and becomes (0.6, 0.8), so Speed alone sets the pace. With a zero
  // direction the spike stays where it is until its time runs out.
  _moveDirection = length > MinDirectionLength ? flat / length : glm::vec3(0.0f);
  _currentLifetime = 0;

  engine::Transform& transform = GetTransform();
  transform.SetPosition(setting.Position);
  transform.SetLocalScale(glm::vec3(1.0f));
  // The picture's up axis points along the flight.
  transform.SetRotation(std::atan2(_moveDirection.y, _moveDirection.x) * DegreesPerRadian - 90.0f);

  if (_spriteRenderer) {
    const std::string& image = setting.IsDamageUpgrade ? _upgradedImage : _image;
    if (_spriteRenderer->Image() != image) _spriteRenderer->SetImage(image);
  }
}

void IceSpike::Update() {
  if (_isDestroy) return;
  const float delta = _clock->DeltaTime();
  engine::Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + _moveDirection * _iceSpikeSetting.Speed * delta);
  _currentLifetime += delta;
  // Checked after the move, so even a life time of zero gives one step of flight.
  if (_iceSpikeSetting.LifeTime <= _currentLifetime) Dispose();
}

void IceSpike::OnAttacked() {
  // The spike pierces: it stays in flight and meets the next enemy as a new contact.
  const glm::vec3 at = _effectPoint ? _effectPoint->GetTransform().Position() : GetTransform().Position();
  HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
}

void IceSpike::Dispose() {
  if (_isDestroy) return;
  // Marks the flight as over before the hand-over, so it cannot end twice.
  _isDestroy = true;
  IceSpikePool::EndFlight(*this, _pool);
}

void IceSpike::OnDespawned() {
  _pool = nullptr;
  Unsubscribe();
}

void IceSpike::Unsubscribe() {
  if (_attackedId) _attacker->OnAttacked().Remove(_attackedId);
  // Zero marks the handler as gone, so spawn and despawn can both call this.
  _attackedId = 0;
}

}  // namespace stelvane
