#include "spells/fire_ball/fire_ball_magic.hpp"

#include "engine/inject/container.hpp"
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
  _sourceFireCount = _fireCount = MagicProperties::Level(magicSetting, 2).AsInt();
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
}

void FireBallMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _diContainer = GetGameObject().GetContainer();
  _ownedPool = std::make_unique<FireBall::FireBallPool>(*_instantiator, _resSystem.Get(), *_log, _fireBallTemplate,
                                                        _parentTf.Get(), _diContainer, PoolInitialSize);
  if (_diContainer) {
    _diContainer->Unbind<FireBall::FireBallPool>();
    _diContainer->BindInstance(_ownedPool.get()).WithId(PoolId);
    _pool = _diContainer->Resolve<FireBall::FireBallPool>(PoolId);
  } else {
    _pool = _ownedPool.get();
  }
}

void FireBallMagic::Reinitialize(const MagicSetting& magicSetting) { ReadProperties(magicSetting); }

void FireBallMagic::Fire() {
  if (!_pool) return;
  const glm::vec3 position = CachedTransform()->Position();
  for (std::int32_t index = 0; index < _fireCount; ++index) {
    FireBallSetting setting;
    setting.Position = position;
    setting.Speed = _speed;
    setting.Index = index;
    setting.FireCount = _fireCount;
    setting.Attack = _damage.Current();
    setting.IsDamageUpgrade = _damage.IsUpgraded();
    _pool->Spawn(setting);
  }
}

void FireBallMagic::OnDestroy() {
  if (_diContainer && _pool) _diContainer->Unbind<FireBall::FireBallPool>();
  _pool = nullptr;
  _ownedPool.reset();  // empties the pool: idle and flying fire balls go with the spell
}

}  // namespace stelvane
