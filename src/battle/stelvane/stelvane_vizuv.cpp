/*
 * Equips spells into three slots and passes frame updates, resets and buffs on to the ones
 * present. Equipping runs through InitializeSlot, which either sets the present spell up again or
 * clears the slot and asks the magic system for a template. The answer comes to OnLoaded, which
 * builds the object under the slot's point and stores its spell as the last step. The two halves
 * share `_loadTickets`: InitializeSlot raises the slot's number and OnLoaded compares it.
 */
#include "battle/stelvane/stelvane_vizuv.hpp"

#include <stdexcept>

#include "battle/stelvane/stelvane.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

void StelvaneVizuv::Describe(engine::Fields& fields) {
  fields.Object("primaryMagicPoint", _primaryMagicPoint);
  fields.Object("secondaryMagicPoint", _secondaryMagicPoint);
  fields.Object("ultimateSkillPoint", _ultimateSkillPoint);
}

void StelvaneVizuv::InitializeVizuv(const std::optional<MagicSetting>& primary,
                                    const std::optional<MagicSetting>& secondary,
                                    const std::optional<MagicSetting>& ultimate) {
  if (primary) InitializeSlot(Slot::Primary, *primary);
  if (secondary) InitializeSlot(Slot::Secondary, *secondary);
  if (ultimate) InitializeSlot(Slot::Ultimate, *ultimate);
}

void StelvaneVizuv::InitializeSlot(Slot slot, const MagicSetting& setting) {
  // Raised first, even when the spell is merely set up again, so that a load still under way for
  // this slot is refused. Asking for A and then B gives tickets 1 and 2; A's answer carries 1
  // while the slot stands at 2, and OnLoaded drops it.
  const std::uint64_t ticket = ++_loadTickets[slot];
  if (MagicBase* magic = _magics[slot].Get()) {
    if (magic->MagicId() == setting.MagicId) {
      try {
        magic->ResetUp(setting);
      } catch (const std::exception& error) {
        // A level the spell cannot read leaves this slot empty for the battle; the others play on.
        _log->Error("The spell {} could not be set up again: {}", setting.MagicId, error.what());
        // Emptied before the object is destroyed, so Update and the buff calls no longer find the
        // spell; the local pointer still reaches its object.
        _magics[slot] = nullptr;
        _scene->Destroy(&magic->GetGameObject());
      }
      return;
    }
    // The spell releases its own pool when it goes.
    _magics[slot] = nullptr;
    _scene->Destroy(&magic->GetGameObject());
  }
  // The answer may come after this component is gone, so the callback tests a Ref instead of using
  // `this`. It copies the setting, since the caller's reference need not live that long.
  Ref<StelvaneVizuv> self(this);
  _magicSystem->LoadMagic(setting.MagicId, [self, slot, ticket, setting](const engine::TemplateNode* node) {
    if (self) self->OnLoaded(slot, ticket, setting, node);
  });
}

void StelvaneVizuv::OnLoaded(Slot slot, std::uint64_t ticket, const MagicSetting& setting,
                             const engine::TemplateNode* node) {
  if (ticket != _loadTickets[slot] || !node) return;  // a later equip took the slot, or nothing could be loaded
  engine::GameObject* point = PointOf(slot);
  engine::GameObject* instance = nullptr;
  try {
    // Without a point for the slot, the spell hangs from the unit's own object.
    instance = _instantiator->Instantiate(*node, point ? point : &GetGameObject(), _container.Get());
  } catch (const std::exception& error) {
    _log->Error("The spell {} could not be made: {}", setting.MagicId, error.what());
    return;
  }
  MagicBase* magic = instance->GetComponent<MagicBase>();
  if (!magic) {
    _log->Error("The spell {} has no behaviour on its template", setting.MagicId);
    _scene->Destroy(instance);
    return;
  }
  try {
    magic->SetUp(setting);
  } catch (const std::exception& error) {
    // A level the spell cannot read leaves this slot empty for the battle; the others play on.
    _log->Error("The spell {} could not be set up: {}", setting.MagicId, error.what());
    _scene->Destroy(instance);
    return;
  }
  // Stored last, so a spell whose SetUp threw was never in the slot for Update, the buffs or the
  // getters to find.
  _magics[slot] = magic;
}

engine::GameObject* StelvaneVizuv::PointOf(Slot slot) const {
  switch (slot) {
    case Slot::Primary:
      return _primaryMagicPoint.Get();
    case Slot::Secondary:
      return _secondaryMagicPoint.Get();
    case Slot::Ultimate:
      return _ultimateSkillPoint.Get();
  }
  return nullptr;
}

MagicBase* StelvaneVizuv::PrimaryMagic() const { return _magics[Slot::Primary].Get(); }

MagicBase* StelvaneVizuv::SecondaryMagic() const { return _magics[Slot::Secondary].Get(); }

// An empty slot gives null, while a spell of the wrong kind throws. The kind is tested here and
// not on equipping: OnLoaded stores whatever MagicBase the template carries.
UltimateSkillMagicBase* StelvaneVizuv::UltimateSkill() const {
  MagicBase* magic = _magics[Slot::Ultimate].Get();
  if (!magic) return nullptr;
  auto* ultimate = dynamic_cast<UltimateSkillMagicBase*>(magic);
  if (!ultimate) throw std::logic_error("the spell in the ultimate slot is not an ultimate skill");
  return ultimate;
}

template <typename Call>
void StelvaneVizuv::ForEachSpell(Call&& call) {
  // Array order is Slot order, 0 to 2, so the primary comes first; empty slots are skipped.
  for (const Ref<MagicBase>& magic : _magics) {
    if (magic) call(*magic);
  }
}

void StelvaneVizuv::ResetState() {
  ForEachSpell([](MagicBase& magic) { magic.ResetState(); });
}

void StelvaneVizuv::RestorativeRelease() {
  ForEachSpell([](MagicBase& magic) { magic.RestorativeRelease(); });
}

void StelvaneVizuv::Update() {
  if (!_stelvane->IsShooting()) return;
  if (MagicBase* primary = _magics[Slot::Primary].Get()) {
    // The cast is played when the primary's release returns true. The secondary is asked whatever
    // the primary answered, and its result is not used.
    if (primary->ReleaseMagic()) _stelvane->PlayCast();
  }
  if (MagicBase* secondary = _magics[Slot::Secondary].Get()) secondary->ReleaseMagic();
}

// This and the buff calls below reach the spell that is in the slot at that moment. With the slot
// empty they do nothing, and nothing is remembered here for a spell that finishes loading later.
void StelvaneVizuv::AddPrimaryMagicPropertiesBuff() {
  if (MagicBase* magic = _magics[Slot::Primary].Get()) magic->AddPropertiesBuff();
}
void StelvaneVizuv::RemovePrimaryMagicPropertiesBuff() {
  if (MagicBase* magic = _magics[Slot::Primary].Get()) magic->RemovePropertiesBuff();
}
void StelvaneVizuv::AddPrimaryMagicDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Primary].Get()) magic->AddDamageBuff();
}
void StelvaneVizuv::RemovePrimaryMagicDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Primary].Get()) magic->RemoveDamageBuff();
}
void StelvaneVizuv::AddSecondaryMagicPropertiesBuff() {
  if (MagicBase* magic = _magics[Slot::Secondary].Get()) magic->AddPropertiesBuff();
}
void StelvaneVizuv::RemoveSecondaryMagicPropertiesBuff() {
  if (MagicBase* magic = _magics[Slot::Secondary].Get()) magic->RemovePropertiesBuff();
}
void StelvaneVizuv::AddSecondaryMagicDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Secondary].Get()) magic->AddDamageBuff();
}
void StelvaneVizuv::RemoveSecondaryMagicDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Secondary].Get()) magic->RemoveDamageBuff();
}
void StelvaneVizuv::AddUltimateSkillDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Ultimate].Get()) magic->AddDamageBuff();
}
void StelvaneVizuv::RemoveUltimateSkillDamageBuff() {
  if (MagicBase* magic = _magics[Slot::Ultimate].Get()) magic->RemoveDamageBuff();
}

}  // namespace stelvane
