/*
 * Fires volleys of homing missiles and keeps track of those in flight. `ReleaseMagic` checks the
 * time and starts the `Volley` routine, which calls `FireOneShot` for the left and right slot of
 * each pair; each missile fired is listed in `_magicMissiles` and takes itself off the list
 * through its handler. `_startFire` gates new volleys: it is on after a successful set-up or a
 * revive and off after a reset or a refused row.
 */
#include "spells/magic_missile/magic_missile_magic.hpp"

#include <stdexcept>

#include "battle/enemy/enemy_system.hpp"
#include "battle/unit/unit.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "spells/behaviour/magic_properties.hpp"
#include "spells/behaviour/release_sound.hpp"

namespace stelvane {

void MagicMissileMagic::Describe(engine::Fields& fields) {
  fields.Value("template", _template);
  fields.Object("parentTf", _parentTf);
  fields.Value("releaseSound", _releaseSound);
}

void MagicMissileMagic::ReadProperties(const MagicSetting& magicSetting) {
  _startFire = false;  // until the row has proved usable
  _speed = static_cast<float>(MagicProperties::Constant(magicSetting, 0).AsInt());
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _fireDuration = MagicProperties::Level(magicSetting, 1).AsFloat();
  _sourceSlotNum = _slotNum = MagicProperties::Level(magicSetting, 2).AsInt();
  // The throw leaves `_startFire` false, so `ReleaseMagic` refuses each call, and it comes before
  // `Initialize` reaches the pool. An accepted count of 4 gives `_halfSlotNum` 2, the number of
  // pairs.
  if (_slotNum % 2 != 0) throw std::invalid_argument("SlotNum must be even");
  _magicMissiles.clear();  // a new battle: the list starts again, without returning what it held
  _halfSlotNum = _slotNum / 2;
}

void MagicMissileMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _pool.Create(*_instantiator, _resSystem.Get(), *_log, _template, _parentTf.Get(), GetGameObject().GetContainer(),
               PoolId, PoolInitialSize);
  _startFire = true;
}

void MagicMissileMagic::Reinitialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  if (!_pool.Get()) {  // the first set-up was refused before it came to the pool
    _pool.Create(*_instantiator, _resSystem.Get(), *_log, _template, _parentTf.Get(), GetGameObject().GetContainer(),
                 PoolId, PoolInitialSize);
  }
  _startFire = true;
}

// True means a volley was started, not that a missile flew: with no enemy about, the interval is
// spent all the same.
bool MagicMissileMagic::ReleaseMagic() {
  if (!IsInitialized() || !_startFire) return false;
  const double now = _clock->Time();
  if (now < NextAttackTime()) return false;
  // Counted from this moment, not from the time that was due: released at 10.03 with an interval
  // of 2, the next volley may start at 12.03.
  SetNextAttackTime(now + _fireDuration);
  StartRoutine(Volley(), "MagicMissileVolley");
  return true;
}

// Four slots fire pair 0 at once and pair 1 after 0.1 seconds. The wait also follows the last
// pair, so a buff arriving during it still adds its pair to this volley.
Routine MagicMissileMagic::Volley() {
  // The count is read again before every pair, so a buff that starts or ends lengthens or shortens the volley.
  for (std::int32_t i = 0; i < _halfSlotNum; ++i) {
    FireOneShot(i, true);
    FireOneShot(i, false);
    co_await Seconds(FireIntervalBetweenSlot);
  }
}

void MagicMissileMagic::FireOneShot(std::int32_t index, bool left) {
  MagicMissile::MagicMissilePool* pool = _pool.Get();
  if (!pool) return;
  glm::vec3 slot = GetTransform().Position();
  // With a gap of 1, index 0 lies 1 to either side and index 1 lies 2, so the left slot of index 1
  // is at x - 2. The spell's position is read per shot, so later pairs start from where it stands
  // by then.
  slot.x += (left ? -1.0f : 1.0f) * static_cast<float>(index + 1) * SlotPositionGap;
  // Looked up before spawning, so a slot without an enemy takes no missile from the pool and makes
  // no sound.
  Unit* target = _enemySystem ? _enemySystem->FindNearestEnemy(slot) : nullptr;
  if (!target) return;
  MagicMissileSetting setting;
  // Read for each shot, so a damage buff that starts in mid-volley counts for the pairs still to
  // come, while missiles in flight keep their damage.
  setting.Attack = _damage.Current();
  setting.Position = slot;
  setting.RotationSpeed = MissileRotationSpeed;
  setting.Speed = _speed;
  setting.AttackTarget = target;
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  MagicMissile* missile = pool->Spawn(setting);
  if (!missile) return;
  ReleaseSound::Play(_audioSystem.Get(), _releaseSound);
  // The handler holds a checked reference, not a bare `this`, because a missile may keep its
  // handler longer than the spell lives.
  const engine::Ref<MagicMissileMagic> self(this);
  missile->SetOnDestroyed([self](MagicMissile& gone) {
    if (!self) return;
    // Takes out the missile that ended, together with entries whose missile no longer exists.
    std::erase_if(self->_magicMissiles,
                  [&gone](const engine::Ref<MagicMissile>& listed) { return !listed || listed.Get() == &gone; });
  });
  // Each flight gets a new handler and a new entry, as a reused missile was taken off the list
  // when its last flight ended.
  _magicMissiles.emplace_back(missile);
}

// `Dispose` does not call the handler, so the list has to be emptied here. The loop runs over a
// local list, which nothing called on the way can alter.
void MagicMissileMagic::ReturnMissiles() {
  const std::vector<engine::Ref<MagicMissile>> missiles = std::move(_magicMissiles);
  _magicMissiles.clear();
  for (const engine::Ref<MagicMissile>& missile : missiles) {
    if (missile) missile->Dispose();
  }
}

void MagicMissileMagic::ResetState() {
  MagicBase::ResetState();
  _startFire = false;
  ReturnMissiles();  // a volley under way fires its remaining pairs
}

void MagicMissileMagic::RestorativeRelease() {
  MagicBase::RestorativeRelease();
  _startFire = true;
}

// Counts from the level's own number, so a repeated call does not add a further pair: 4 becomes 6,
// three pairs, each time.
void MagicMissileMagic::AddPropertiesBuff() {
  _slotNum = _sourceSlotNum + SlotNumAddBuff;
  _halfSlotNum = _slotNum / 2;
}

void MagicMissileMagic::RemovePropertiesBuff() {
  _slotNum = _sourceSlotNum;
  // `Volley` compares against this number, so it has to change together with `_slotNum`; a volley
  // already past the smaller count stops after its current wait.
  _halfSlotNum = _slotNum / 2;
}

// Gives bare pointers valid for the moment only; a missile may end its flight in any later frame,
// so callers should not keep them.
std::vector<MagicMissile*> MagicMissileMagic::Missiles() const {
  std::vector<MagicMissile*> missiles;
  for (const engine::Ref<MagicMissile>& missile : _magicMissiles) {
    if (missile) missiles.push_back(missile.Get());
  }
  return missiles;
}

void MagicMissileMagic::OnDestroy() {
  // Missiles are returned first, while the pool they go back to is still there.
  ReturnMissiles();
  _pool.Release();  // idle and flying missiles go with the spell
}

}  // namespace stelvane
