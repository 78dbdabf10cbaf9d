/*
 * Turns the spell's level values into settings for one black hole object, which is built on the
 * first release and reused afterwards. Set-up reads the values and starts loading the template if
 * it is not at hand; a release then checks the cooldown, finds or builds the hole, hands it fresh
 * settings and starts it. The base class counts the cooldown and asks `IsReleasing` here before it
 * announces the end.
 */
#include "spells/black_hole/black_hole_magic.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/res_system.hpp"
#include "spells/behaviour/magic_properties.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/magic_types.hpp"

namespace stelvane {

void BlackHoleMagic::Describe(engine::Fields& fields) {
  fields.Value("template", _template);
  fields.Object("parentTf", _parentTf);
}

// The level values are read by position: damage, cooldown, range, duration. Their order in the
// spell's data has to match.
void BlackHoleMagic::ReadProperties(const MagicSetting& magicSetting) {
  _damage.Set(MagicProperties::Level(magicSetting, 0).AsDouble());
  _coolDownTime = MagicProperties::Level(magicSetting, 1).AsInt();
  _damageRange = MagicProperties::Level(magicSetting, 2).AsFloat();
  _damageDuration = MagicProperties::Level(magicSetting, 3).AsFloat();
}

void BlackHoleMagic::InitializeUltimateSkillMagic(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  _diContainer = GetGameObject().GetContainer();
  // Nothing waits for this load, so the completion is empty; `ReleaseMagic` looks for the template
  // itself.
  if (!IsTemplateAtHand() && _resSystem) _resSystem->LoadTemplateAsync(_template, ResSystem::TemplateCompletion{});
}

void BlackHoleMagic::ReinitializeUltimateSkillMagic(const MagicSetting& magicSetting) {
  ReadProperties(magicSetting);
  if (BlackHole* hole = Hole()) hole->ReInitialize(BuildSetting());
}

BlackHoleSetting BlackHoleMagic::BuildSetting() {
  BlackHoleSetting setting;
  setting.Attack = _damage.Current();
  // A pointer to the live transform, not a copied position, so each release starts where the spell
  // stands at that moment.
  setting.VizuvPoint = &GetTransform();
  setting.DamageDuration = _damageDuration;
  setting.DamageRange = _damageRange;
  setting.InitialScale = InitialScale;
  setting.IsDamageUpgrade = _damage.IsUpgraded();
  return setting;
}

// Reads as null before the first release and again once the hole has been destroyed, so callers
// test it each time.
BlackHole* BlackHoleMagic::Hole() const { return _blackHole ? _blackHole.Get() : nullptr; }

bool BlackHoleMagic::IsReleasing() const {
  const BlackHole* hole = Hole();
  return hole && hole->IsReleasing();
}

bool BlackHoleMagic::IsTemplateAtHand() const {
  const engine::TemplateLibrary& library = _instantiator->Library();
  // A template can be listed while one it builds on is still absent, so both are checked.
  return library.Has(_template) && library.MissingBases(_template).empty();
}

BlackHole* BlackHoleMagic::CreateHole() {
  if (!IsTemplateAtHand()) {
    _log->Error("The black hole {} is not loaded yet", _template);
    return nullptr;
  }
  try {
    engine::GameObject* object = _instantiator->Instantiate(_template, _parentTf.Get(), _diContainer);
    object->GetTransform().SetPosition(glm::vec3(0.0f));
    object->GetTransform().SetRotation(0);
    BlackHole* hole = object->GetComponent<BlackHole>();
    if (!hole) {
      _log->Error("The template {} has no black hole on its root", _template);
      // The object was already built, and without this it would stay in the scene with no one
      // holding it.
      GetScene().Destroy(object);
      return nullptr;
    }
    return hole;
  } catch (const std::exception& error) {
    _log->Error("The black hole {} cannot be built: {}", _template, error.what());
    return nullptr;
  }
}

bool BlackHoleMagic::ReleaseMagic() {
  // Repeats the base class's check instead of calling its `ReleaseMagic`, which would start the
  // cooldown before the template is looked for.
  if (IsCoolingDown()) return false;
  BlackHole* hole = Hole();
  // Without a hole to release the tap does not count, so the button stays ready.
  if (!hole && !IsTemplateAtHand()) return false;
  BeginCoolDown();
  if (!hole) {
    hole = CreateHole();
    if (!hole) return false;
    _blackHole = hole;
    // `Initialize` places and hides the new hole; the `Release` below shows it, so it has to come
    // second.
    hole->Initialize(BuildSetting());
  } else if (hole->IsReleasing()) {
    return false;  // the release under way keeps the damage and look it began with
  } else {
    hole->UpdateSetting(BuildSetting());
  }
  hole->Release();
  Bus().Fire(StelvaneReleaseMagicSignal{MagicGroupType::UltimateSkill});
  return true;
}

void BlackHoleMagic::ClearData() {
  UltimateSkillMagicBase::ClearData();
  if (BlackHole* hole = Hole()) hole->ClearData();
}

void BlackHoleMagic::OnDestroy() {
  if (BlackHole* hole = Hole()) {
    if (_diContainer) _diContainer->Unbind<BlackHole>();
    // The hole was made under `_parentTf`, so its destruction is asked for here and not left to
    // that of this object.
    GetScene().Destroy(&hole->GetGameObject());
  }
  _blackHole.Reset();
}

}  // namespace stelvane
