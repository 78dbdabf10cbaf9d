/*
 * Fires single ice spikes in a random direction within a cone around the caster's up axis. The
 * level data gives damage, interval, cone angle and flight time, and Fire copies the current
 * values into each spike's setting. Reinitialize leaves the pool alone and only reads the numbers
 * again.
 */
#include "spells/ice_spike/ice_spike_magic.hpp"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/magic_properties.hpp"

namespace stelvane {

void IceSpikeMagic::Describe(engine::Fields& fields) {
  fields.Value("iceSpikeTemplate", _iceSpikeTemplate);
  fields.Object("parentTf", _parentTf);
}

void IceSpikeMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _sourceAttackInterval = _attackInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  _sourceScatteringAngle = _scatteringAngle = MagicProperties::Level(magicSetting, 2).AsInt();
  _flyTime = MagicProperties::Level(magicSetting, 3).AsFloat();
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
}

void IceSpikeMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _pool.Create(*_instantiator, _resSystem.Get(), *_log, _iceSpikeTemplate, _parentTf.Get(),
               GetGameObject().GetContainer(), PoolId, PoolInitialSize);
}

void IceSpikeMagic::Reinitialize(const MagicSetting& magicSetting) { ReadProperties(magicSetting); }

void IceSpikeMagic::AddPropertiesBuff() {
  // The interval is replaced by a fixed one while the angle is widened from its source value, so a
  // repeated call changes nothing more.
  _attackInterval = AttackIntervalBuff;
  _scatteringAngle = _sourceScatteringAngle + ScatteringAngleAddBuff;
}

void IceSpikeMagic::RemovePropertiesBuff() {
  _attackInterval = _sourceAttackInterval;
  _scatteringAngle = _sourceScatteringAngle;
}

void IceSpikeMagic::Fire() {
  IceSpike::IceSpikePool* pool = _pool.Get();
  if (!pool) return;
  // Halved as a float, so an angle of 25 gives -12.5 to 12.5 degrees.
  const float half = static_cast<float>(_scatteringAngle) / 2.0f;
  const float angle = glm::radians(_random->Range(-half, half));
  const glm::vec2 up = CachedTransform()->Up();
  IceSpikeSetting setting;
  setting.Position = CachedTransform()->Position();
  // Rotates the up axis by the drawn angle, keeping its length. From (0, 1), 30 degrees gives
  // about (-0.5, 0.87), so positive angles lean left.
  setting.FireDirection = {up.x * std::cos(angle) - up.y * std::sin(angle),
                           up.x * std::sin(angle) + up.y * std::cos(angle), 0.0f};
  setting.Speed = _speed;
  setting.LifeTime = _flyTime;
  setting.Attack = _damage.Current();
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  pool->Spawn(setting);
}

void IceSpikeMagic::OnDestroy() { _pool.Release(); }

}  // namespace stelvane
