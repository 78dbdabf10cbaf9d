/*
 * Paces the blast and holds the values it strikes with. Set-up reads damage, interval and radius
 * from the level row, then builds the one child blast at once or after an asynchronous load.
 * Releases, buffs and later set-ups reach it through `Burst()`, which is null until then; values
 * changed in the meantime wait in the fields until `CreateBurst` passes them on.
 */
#include "spells/air_burst/air_burst_magic.hpp"

#include <exception>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/resources/res_system.hpp"
#include "spells/air_burst/air_burst.hpp"
#include "spells/behaviour/magic_properties.hpp"
#include "spells/behaviour/release_sound.hpp"

namespace stelvane {

void AirBurstMagic::Describe(engine::Fields& fields) {
  fields.Value("template", _template);
  fields.Value("addRangeBuff", _addRangeBuff);
  fields.Value("releaseSound", _releaseSound);
}

// Setting the damage and both radii afresh leaves no buff standing, so each set-up starts from the
// level's plain values.
void AirBurstMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _burstInterval = MagicProperties::Level(magicSetting, 1).AsFloat();
  _sourceBurstRange = _burstRange = MagicProperties::Level(magicSetting, 2).AsFloat();
}

AirBurstSetting AirBurstMagic::BuildSetting() const {
  return {_burstRange, GetTransform().Position(), _damage.Current(), _damage.IsUpgraded()};
}

AirBurst* AirBurstMagic::Burst() const { return _airBurst ? _airBurst.Get() : nullptr; }

bool AirBurstMagic::IsTemplateAtHand() const {
  const engine::TemplateLibrary& library = _instantiator->Library();
  return library.Has(_template) && library.MissingBases(_template).empty();
}

void AirBurstMagic::Initialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  if (Burst()) return;
  if (IsTemplateAtHand()) {
    CreateBurst();
    return;
  }
  if (!_resSystem) {
    _log->Error("The air burst {} is not loaded and there is nothing to load it with", _template);
    return;
  }
  if (_loading) return;
  // Raised before the request because the callback lowers it; the other order would leave it stuck
  // if the callback ran inside the call.
  _loading = true;
  // The spell may be destroyed while the template loads, so the callback holds a checked reference
  // instead of `this`.
  const engine::Ref<AirBurstMagic> self(this);
  _resSystem->LoadTemplateAsync(_template, [self](const engine::TemplateNode* node) {
    if (!self) return;
    self->_loading = false;
    if (node && !self->Burst()) self->CreateBurst();  // a failed load was logged by the resource layer
  });
}

void AirBurstMagic::CreateBurst() {
  try {
    engine::GameObject* object =
        _instantiator->Instantiate(_template, &GetGameObject(), GetGameObject().GetContainer());
    object->GetTransform().SetPosition(glm::vec3(0.0f));
    object->GetTransform().SetRotation(0);
    AirBurst* burst = object->GetComponent<AirBurst>();
    if (!burst) {
      _log->Error("The template {} has no air burst on its root", _template);
      GetScene().Destroy(object);
      return;
    }
    _airBurst = burst;
    // The setting is built here, not when the load was requested, so a buff taken during the load
    // counts. It also carries the spell's position, which replaces the zero set above.
    burst->Initialize(BuildSetting());
  } catch (const std::exception& error) {
    _log->Error("The air burst {} cannot be built: {}", _template, error.what());
  }
}

void AirBurstMagic::Reinitialize(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  if (AirBurst* burst = Burst()) burst->ReInitialize(BuildSetting());
}

bool AirBurstMagic::ReleaseMagic() {
  if (!IsInitialized()) return false;
  const double now = _clock->Time();
  if (now < NextAttackTime()) return false;
  AirBurst* burst = Burst();
  if (!burst) return false;  // still arriving: the first burst comes once it is there
  // Reached only with a blast at hand, so attempts made during the load cost no interval.
  SetNextAttackTime(now + _burstInterval);
  burst->Burst();
  ReleaseSound::Play(_audioSystem.Get(), _releaseSound);
  return true;
}

void AirBurstMagic::AddPropertiesBuff() {
  // Added to the level's radius, not the current one, so a repeated buff does not stack: 2.6 with
  // the default 0.5 gives 3.1 both times.
  _burstRange = _sourceBurstRange + _addRangeBuff;
  UpdateAirBurst();
}

void AirBurstMagic::RemovePropertiesBuff() {
  _burstRange = _sourceBurstRange;
  UpdateAirBurst();
}

void AirBurstMagic::AddDamageBuff() {
  _damage.Add();
  UpdateAirBurst();
}

void AirBurstMagic::RemoveDamageBuff() {
  _damage.Remove();
  UpdateAirBurst();
}

void AirBurstMagic::UpdateAirBurst() {
  if (AirBurst* burst = Burst()) burst->UpdateSetting(BuildSetting());
}

}  // namespace stelvane
