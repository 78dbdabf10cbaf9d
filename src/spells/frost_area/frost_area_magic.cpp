/*
 * Releases frost areas at a limited rate and keeps track of those in flight. ReleaseMagic checks
 * the clock and restarts the interval, then CreateArea fills a setting from the current numbers
 * and spawns from the pool. Each spawned area is remembered by reference, so ResetState can take
 * them all back early.
 */
#include "spells/frost_area/frost_area_magic.hpp"

#include "engine/core/clock.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "spells/behaviour/magic_properties.hpp"
#include "spells/behaviour/release_sound.hpp"

namespace stelvane {

void FrostAreaMagic::Describe(engine::Fields& fields) {
  fields.Value("template", _template);
  fields.Object("parentTf", _parentTf);
  fields.Value("attackIntervalBuff", _attackIntervalBuff);
  fields.Value("releaseSound", _releaseSound);
}

void FrostAreaMagic::ReadProperties(const MagicSetting& magicSetting) {
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  // The source value stays untouched by buffs, so removing one restores the level's own interval.
  _sourceAttackInterval = _attackInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  _frozenTime = MagicProperties::Level(magicSetting, 2).AsFloat();
  _slowRate = MagicProperties::Level(magicSetting, 3).AsFloat();
}

void FrostAreaMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _pool.Create(*_instantiator, _resSystem.Get(), *_log, _template, _parentTf.Get(), GetGameObject().GetContainer(),
               PoolId, PoolInitialSize);
}

void FrostAreaMagic::Reinitialize(const MagicSetting& magicSetting) { ReadProperties(magicSetting); }

bool FrostAreaMagic::ReleaseMagic() {
  if (!IsInitialized()) return false;
  const double now = _clock->Time();
  if (now < NextAttackTime()) return false;
  // Counted from the actual release, not from when it was due: due at 10.0, released at 10.3 with
  // an interval of 1.6, the next is possible at 11.9.
  SetNextAttackTime(now + _attackInterval);
  CreateArea();
  return true;
}

void FrostAreaMagic::CreateArea() {
  FrostArea::FrostAreaPool* pool = _pool.Get();
  if (!pool) return;
  FrostAreaSetting setting;
  setting.Attack = _damage.Current();
  setting.FrozenTime = _frozenTime;
  setting.SlowRate = _slowRate;
  setting.Position = GetTransform().Position();
  setting.Speed = _speed;
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  // References whose area has ended are dropped at each release, which keeps the list from growing
  // through a long battle.
  std::erase_if(_activeAreas, [](const engine::Ref<FrostArea>& area) { return !area; });
  if (FrostArea* area = pool->Spawn(setting)) {
    _activeAreas.emplace_back(area);
    ReleaseSound::Play(_audioSystem.Get(), _releaseSound);
  }
}

void FrostAreaMagic::ResetState() {
  MagicBase::ResetState();
  // The list is emptied before any area is disposed of, so the walk runs over a local copy that
  // nothing set off by Dispose can change.
  const std::vector<engine::Ref<FrostArea>> areas = std::move(_activeAreas);
  _activeAreas.clear();
  for (const engine::Ref<FrostArea>& area : areas) {
    if (area) area->Dispose();
  }
}

std::vector<FrostArea*> FrostAreaMagic::Areas() const {
  std::vector<FrostArea*> areas;
  for (const engine::Ref<FrostArea>& area : _activeAreas) {
    // Ended areas can linger in the list until the next release, so they are passed over here.
    if (area) areas.push_back(area.Get());
  }
  return areas;
}

void FrostAreaMagic::OnDestroy() {
  _activeAreas.clear();
  _pool.Release();  // idle and flying areas go with the spell
}

}  // namespace stelvane
