#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"
#include "spells/magic_setting.hpp"
#include "spells/magic_types.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
class Scene;
struct TemplateNode;
}  // namespace engine

namespace stelvane {

class MagicBase;
class MagicSystem;
class Stelvane;
class UltimateSkillMagicBase;

/// The Stelvane's three equipped spells, one per slot, each made from its own template under a point of the
/// unit so that spells and their effects travel with it. While the unit shoots, the primary and then the
/// secondary spell are released every frame; the ultimate is held here but released by its button.
///
/// A slot's spell is kept from battle to battle and set up again in place while the same spell stays
/// equipped; equipping another one destroys it first. A slot counts as empty while its spell loads, and
/// only the latest load of a slot is taken, so a quick change of mind never leaves the older spell there.
class StelvaneVizuv final : public engine::Component {
 public:
  /// Equips the three slots for a stage; a slot whose setting is none keeps the spell it had. The primary
  /// slot is always set.
  void InitializeVizuv(const std::optional<MagicSetting>& primary, const std::optional<MagicSetting>& secondary,
                       const std::optional<MagicSetting>& ultimate);
  void InitializePrimaryMagic(const MagicSetting& setting) { InitializeSlot(Slot::Primary, setting); }
  void InitializeSecondaryMagic(const MagicSetting& setting) { InitializeSlot(Slot::Secondary, setting); }
  void InitializeUltimateSkill(const MagicSetting& setting) { InitializeSlot(Slot::Ultimate, setting); }

  MagicBase* PrimaryMagic() const;
  MagicBase* SecondaryMagic() const;
  /// The ultimate slot's spell; null when empty. A spell of another kind there is an error.
  UltimateSkillMagicBase* UltimateSkill() const;

  /// Stops every loaded spell, primary first.
  void ResetState();
  /// Lets every loaded spell act again after a revive.
  void RestorativeRelease();

  void AddPrimaryMagicPropertiesBuff();
  void RemovePrimaryMagicPropertiesBuff();
  void AddPrimaryMagicDamageBuff();
  void RemovePrimaryMagicDamageBuff();
  void AddSecondaryMagicPropertiesBuff();
  void RemoveSecondaryMagicPropertiesBuff();
  void AddSecondaryMagicDamageBuff();
  void RemoveSecondaryMagicDamageBuff();
  void AddUltimateSkillDamageBuff();
  void RemoveUltimateSkillDamageBuff();

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  enum Slot : std::size_t { Primary = 0, Secondary = 1, Ultimate = 2 };
  void InitializeSlot(Slot slot, const MagicSetting& setting);
  void OnLoaded(Slot slot, std::uint64_t ticket, const MagicSetting& setting, const engine::TemplateNode* node);
  engine::GameObject* PointOf(Slot slot) const;
  template <typename Call>
  void ForEachSpell(Call&& call);

  Injected<Stelvane> _stelvane;
  Injected<MagicSystem> _magicSystem;
  Injected<engine::Container> _container;
  Injected<engine::Instantiator> _instantiator;
  Injected<engine::Log> _log;
  Injected<engine::Scene> _scene;

  engine::Ref<engine::GameObject> _primaryMagicPoint;
  engine::Ref<engine::GameObject> _secondaryMagicPoint;
  engine::Ref<engine::GameObject> _ultimateSkillPoint;
  std::array<engine::Ref<MagicBase>, 3> _magics;
  /// The latest load asked for in each slot; an answer to an older one is dropped.
  std::array<std::uint64_t, 3> _loadTickets{};
};

}  // namespace stelvane
