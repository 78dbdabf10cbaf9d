/*
 * Keeps a ring of pooled flames lit around the spell and turns it on release. Setup reads the
 * level's values, creates the pool and fills the ring; if the pool is not ready, the wish is
 * remembered and Update fills the ring later. Buffs change the working values and push a fresh
 * setting to the lit flames, while new flames get theirs from the same BuildSetting. A listed
 * reference can go empty, so the walks over the list check each one.
 */
#include "spells/ring_of_fire/ring_of_fire_magic.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/clock.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/magic_properties.hpp"

namespace stelvane {

void RingOfFireMagic::Describe(engine::Fields& fields) { fields.Value("fireTemplate", _fireTemplate); }

void RingOfFireMagic::ReadProperties(const MagicSetting& magicSetting) {
  _rotationSpeed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  // The source values stay untouched by the properties buff, so its end can put them back; the
  // working ones are what the ring uses.
  _sourceMaxFires = _maxFires = MagicProperties::Level(magicSetting, 1).AsInt();
  _rotationRadius = MagicProperties::Level(magicSetting, 2).AsFloat();
  _sourceReplenishInterval = _replenishInterval = MagicProperties::Level(magicSetting, 3).AsFloat();
}

void RingOfFireMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _firePool.Create(*_instantiator, _resSystem.Get(), *_log, _fireTemplate, &GetGameObject(),
                   GetGameObject().GetContainer(), PoolId, PoolInitialSize);
  FillRing();
}

void RingOfFireMagic::Reinitialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  FillRing();  // flames kept from before keep their setting
}

SingleFireSetting RingOfFireMagic::BuildSetting() const {
  return {_damage.Current(), _replenishInterval, _damage.IsUpgraded()};
}

// Drops references to flames that no longer exist before counting, so that they don't take up
// places under the limit.
std::size_t RingOfFireMagic::LitCount() {
  std::erase_if(_activeFireballs, [](const engine::Ref<SingleFire>& fire) { return !fire; });
  return _activeFireballs.size();
}

void RingOfFireMagic::CreateFireball() {
  // A negative limit is raised to 0 first; cast directly to an unsigned type, -1 would become a
  // huge number and lift the limit.
  if (LitCount() >= static_cast<std::size_t>(std::max(_maxFires, 0))) return;
  SingleFire::SingleFirePool* pool = _firePool.Get();
  if (!pool) return;
  if (!pool->IsReady()) {
    _awaitingPool = true;
    return;
  }
  if (SingleFire* fire = pool->Spawn(BuildSetting())) _activeFireballs.emplace_back(fire);
}

// Makes as many attempts as the limit, and CreateFireball turns down the surplus: with a limit of
// 3 and one flame lit, two attempts add a flame and the third does nothing.
void RingOfFireMagic::FillRing() {
  for (std::int32_t i = 0; i < _maxFires; ++i) CreateFireball();
}

void RingOfFireMagic::Update() {
  if (!_awaitingPool || !_firePool.Get() || !_firePool.Get()->IsReady()) return;
  // Cleared before filling, because CreateFireball may set it again.
  _awaitingPool = false;
  if (IsInitialized()) FillRing();
}

bool RingOfFireMagic::ReleaseMagic() {
  UpdateFireballPositions();
  return true;
}

void RingOfFireMagic::UpdateFireballPositions() {
  // The remainder keeps the angle small, so a long fight doesn't cost float precision: 350 plus a
  // step of 20 becomes 10.
  _currentRotationAngle = std::fmod(_currentRotationAngle + _rotationSpeed * _clock->DeltaTime(), 360.0f);
  const std::size_t count = _activeFireballs.size();
  if (count == 0) return;
  const glm::vec3 centre = GetTransform().Position();
  for (std::size_t i = 0; i < count; ++i) {
    SingleFire* fire = _activeFireballs[i].Get();
    if (!fire) continue;
    // Four flames with the ring at 30 degrees stand at 30, 120, 210 and 300.
    const float degrees = _currentRotationAngle + 360.0f / static_cast<float>(count) * static_cast<float>(i);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    fire->GetTransform().SetPosition(
        {centre.x + _rotationRadius * std::cos(radians), centre.y + _rotationRadius * std::sin(radians), 0.0f});
  }
}

void RingOfFireMagic::ResetState() {
  MagicBase::ResetState();
  // The list is taken over first, so putting the flames out never walks the member list.
  const std::vector<engine::Ref<SingleFire>> fires = std::move(_activeFireballs);
  _activeFireballs.clear();
  for (const engine::Ref<SingleFire>& fire : fires) {
    if (fire) fire->Dispose();
  }
}

void RingOfFireMagic::RestorativeRelease() {
  MagicBase::RestorativeRelease();
  FillRing();
}

void RingOfFireMagic::AddPropertiesBuff() {
  // Counted from the source value, so a repeated call doesn't stack: 3 becomes 5 and stays 5.
  _maxFires = _sourceMaxFires + MaxFiresAddBuff;
  for (std::int32_t i = 0; i < MaxFiresAddBuff; ++i) CreateFireball();
  _replenishInterval = ReplenishIntervalBuff;
  UpdateFireballSetting();
}

void RingOfFireMagic::RemovePropertiesBuff() {
  _maxFires = _sourceMaxFires;
  _replenishInterval = _sourceReplenishInterval;
  // The count also clears out empty references, so the loop below starts from flames that still
  // exist. With none lit there is nothing to take away or update.
  if (LitCount() == 0) return;
  for (std::int32_t i = 0; i < MaxFiresAddBuff && !_activeFireballs.empty(); ++i) {
    const engine::Ref<SingleFire> last = _activeFireballs.back();
    _activeFireballs.pop_back();
    if (last) last->Dispose();
  }
  UpdateFireballSetting();
}

void RingOfFireMagic::AddDamageBuff() {
  _damage.Add();
  UpdateFireballSetting();
}

void RingOfFireMagic::RemoveDamageBuff() {
  _damage.Remove();
  UpdateFireballSetting();
}

void RingOfFireMagic::UpdateFireballSetting() {
  const SingleFireSetting setting = BuildSetting();
  for (const engine::Ref<SingleFire>& fire : _activeFireballs) {
    if (fire) fire->UpdateSetting(setting);
  }
}

std::vector<SingleFire*> RingOfFireMagic::Fires() const {
  std::vector<SingleFire*> fires;
  for (const engine::Ref<SingleFire>& fire : _activeFireballs) {
    if (fire) fires.push_back(fire.Get());
  }
  return fires;
}

void RingOfFireMagic::OnDestroy() {
  _activeFireballs.clear();
  _firePool.Release();  // its flames, lit or pooled, go with the spell
}

}  // namespace stelvane
