/*
 * Keeps the level's values and buffs for the laser spell and passes them to a single beam, which
 * it builds at the first shot that finds the template loaded. `BuildSetting` is the one place
 * where values become a setting; creation, a new battle and each buff change go through it. The
 * beam works from its own copy, so a value changed here without `Refresh` would not reach a beam
 * already made.
 */
#include "spells/laser_beam/laser_beam_magic.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "framework/resources/res_system.hpp"
#include "spells/behaviour/magic_properties.hpp"
#include "spells/laser_beam/laser_beam.hpp"

namespace stelvane {

void LaserBeamMagic::Describe(engine::Fields& fields) { fields.Value("template", _template); }

// Level values come by position: damage, attack interval, burst duration, tick rhythm. The
// duration is written to the source field too, so a reread also replaces a buffed duration with
// the level's own.
void LaserBeamMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _attackInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  _sourceDamageDuration = _damageDuration = MagicProperties::Level(magicSetting, 2).AsFloat();
  _damageFrequency = MagicProperties::Level(magicSetting, 3).AsFloat();
}

void LaserBeamMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  // The beam is made at the first shot; its template is fetched now so that the shot can make it at once.
  if (!IsTemplateAtHand() && _resSystem) _resSystem->LoadTemplateAsync(_template, ResSystem::TemplateCompletion{});
}

// A template whose bases are not all loaded counts as absent, so `CreateBeam` does not try to
// build from an incomplete chain.
bool LaserBeamMagic::IsTemplateAtHand() const {
  const engine::TemplateLibrary& library = _instantiator->Library();
  return library.Has(_template) && library.MissingBases(_template).empty();
}

// With no beam yet, the values just read wait for `CreateBeam`. A kept beam has to be activated
// again, as `ResetState` may have switched its object off.
void LaserBeamMagic::Reinitialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  if (LaserBeam* beam = Beam()) {
    beam->ReInitialize(BuildSetting());
    beam->GetGameObject().SetActive(true);
  }
}

LaserBeamSetting LaserBeamMagic::BuildSetting() const {
  LaserBeamSetting setting;
  setting.Attack = _damage.Current();
  // Zero is relative to the spell, since the beam applies it as a local position under its parent.
  setting.Position = glm::vec3(0.0f);
  setting.Follower = engine::Ref<engine::Transform>(CachedTransform());
  setting.DamageDuration = _damageDuration;
  setting.DamageFrequency = _damageFrequency;
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  return setting;
}

LaserBeam* LaserBeamMagic::Beam() const { return _laserBeam.Get(); }

// Returns null on each failure and stores the reference only after the beam component was found,
// so the next `Fire` simply tries again.
LaserBeam* LaserBeamMagic::CreateBeam() {
  if (!IsTemplateAtHand()) return nullptr;  // a shot before the template came makes nothing yet
  engine::GameObject* object = nullptr;
  try {
    object = _instantiator->Instantiate(_template, &GetGameObject(), GetGameObject().GetContainer());
  } catch (const std::exception& error) {
    _log->Error("The laser beam {} cannot be built: {}", _template, error.what());
    return nullptr;
  }
  LaserBeam* beam = object->GetComponent<LaserBeam>();
  if (!beam) {
    _log->Error("The laser beam {} has no beam on its template", _template);
    // The built object is removed; otherwise each further shot would leave another useless child
    // under the spell.
    GetScene().Destroy(object);
    return nullptr;
  }
  engine::Transform& transform = object->GetTransform();
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalRotation(0);
  _laserBeam = engine::Ref<LaserBeam>(beam);
  // Reads the values of this moment, so a buff added before the beam existed, when `Refresh` had
  // nothing to update, still counts.
  beam->Initialize(BuildSetting());
  return beam;
}

// If shots come every 2 seconds and the buff holds the beam for 2.99, the shot at 2 finds it on
// and does nothing; it goes out at 2.99 and the shot at 4 lights it again.
void LaserBeamMagic::Fire() {
  LaserBeam* beam = Beam();
  if (!beam) beam = CreateBeam();
  if (!beam) return;
  // A beam still on when the next interval comes goes on as it is.
  if (!beam->IsAttacking()) beam->Fire();
}

// The beam is not told to stop: its attacking flag and timers stay as they were, so a burst cut
// short is still under way when the object comes back on.
void LaserBeamMagic::ResetState() {
  PrimaryMagicBase::ResetState();
  if (LaserBeam* beam = Beam()) beam->GetGameObject().SetActive(false);
}

void LaserBeamMagic::RestorativeRelease() {
  PrimaryMagicBase::RestorativeRelease();
  if (LaserBeam* beam = Beam()) beam->GetGameObject().SetActive(true);
}

// Sets a fixed duration instead of adding to it, so a second call changes nothing and one removal
// brings back the level's value.
void LaserBeamMagic::AddPropertiesBuff() {
  _damageDuration = DamageDurationBuff;
  Refresh();
}

void LaserBeamMagic::RemovePropertiesBuff() {
  _damageDuration = _sourceDamageDuration;
  Refresh();
}

void LaserBeamMagic::AddDamageBuff() {
  _damage.Add();
  Refresh();
}

void LaserBeamMagic::RemoveDamageBuff() {
  _damage.Remove();
  Refresh();
}

// Call it after the value has changed, since the setting is built here from the current fields.
void LaserBeamMagic::Refresh() {
  if (LaserBeam* beam = Beam()) beam->UpdateSetting(BuildSetting());
}

}  // namespace stelvane
