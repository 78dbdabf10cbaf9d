/*
 * Turns the spell's level data into volleys of fire balls. Initialize reads the numbers and
 * creates the pool, Reinitialize reads only the numbers, and Fire spawns one ball per index with
 * the values of that moment. A later buff therefore changes the next volley, not the balls in
 * flight.
 */
#include "spells/fire_ball/fire_ball_magic.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/magic_properties.hpp"

namespace stelvane {

void FireBallMagic::Describe(engine::Fields& fields) {
  fields.Value("fireBallTemplate", _fireBallTemplate);
  fields.Object("parentTf", _parentTf);
}

void FireBallMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _attackInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  // Buffs are worked out from the source count, so adding one twice does not pile up: 3 becomes 5
  // both times.
  _sourceFireCount = _fireCount = MagicProperties::Level(magicSetting, 2).AsInt();
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
}

void FireBallMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _pool.Create(*_instantiator, _resSystem.Get(), *_log, _fireBallTemplate, _parentTf.Get(),
               GetGameObject().GetContainer(), PoolId, PoolInitialSize);
}

void FireBallMagic::Reinitialize(const MagicSetting& magicSetting) { ReadProperties(magicSetting); }

void FireBallMagic::Fire() {
  FireBall::FireBallPool* pool = _pool.Get();
  if (!pool) return;
  const glm::vec3 position = CachedTransform()->Position();
  // The balls of a volley share one start point and differ only in Index, from which each finds
  // its own slot.
  for (std::int32_t index = 0; index < _fireCount; ++index) {
    FireBallSetting setting;
    setting.Position = position;
    setting.Speed = _speed;
    setting.Index = index;
    setting.FireCount = _fireCount;
    setting.Attack = _damage.Current();
    setting.IsDamageUpgrade = _damage.IsUpgraded();
    pool->Spawn(setting);
  }
}

void FireBallMagic::OnDestroy() { _pool.Release(); }

}  // namespace stelvane
