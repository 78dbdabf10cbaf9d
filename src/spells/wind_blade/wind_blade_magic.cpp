/*
 * Copies the numbers of a magic setting into fields and turns each shot into a setting record that
 * the blade pool spawns from. Initialize reads the numbers and builds the pool; Reinitialize
 * rereads only the numbers, so later shots change while the pool stays.
 */
#include "spells/wind_blade/wind_blade_magic.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/magic_properties.hpp"

namespace stelvane {

void WindBladeMagic::Describe(engine::Fields& fields) {
  fields.Value("windBladeTemplate", _windBladeTemplate);
  fields.Object("parentTf", _parentTf);
}

void WindBladeMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _attackInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  // The unbuffed size is kept apart so that the buff adds to it and not to the current size: with
  // 1 read here, adding the buff twice still gives 1.5.
  _sourceSize = _size = MagicProperties::Level(magicSetting, 2).AsFloat();
  _damageFrequency = MagicProperties::Level(magicSetting, 3).AsFloat();
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
}

void WindBladeMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _pool.Create(*_instantiator, _resSystem.Get(), *_log, _windBladeTemplate, _parentTf.Get(),
               GetGameObject().GetContainer(), PoolId, PoolInitialSize);
}

void WindBladeMagic::Reinitialize(const MagicSetting& magicSetting) { ReadProperties(magicSetting); }

void WindBladeMagic::Fire() {
  WindBlade::WindBladePool* pool = _pool.Get();
  // A shot without a pool is dropped, not kept for later.
  if (!pool) return;
  WindBladeSetting setting;
  setting.Attack = _damage.Current();
  setting.Position = CachedTransform()->Position();
  setting.Scale = glm::vec3(_size);
  setting.Speed = _speed;
  setting.DamageFrequency = _damageFrequency;
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  pool->Spawn(setting);
}

void WindBladeMagic::OnDestroy() { _pool.Release(); }

}  // namespace stelvane
