#pragma once

#include <cstdint>
#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"
#include "spells/black_hole/black_hole_setting.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class BlackHole;
class ResSystem;

/// Ultimate skill 9: a tap releases a black hole from the Stelvane's ultimate point. The hole is made at the
/// first release and kept; its template is fetched at set-up so that the first release can make it at once.
/// A tap while the last hole still acts restarts the cooldown and releases nothing. The damage buff reaches
/// the hole at its next release; one under way keeps its damage and look.
class BlackHoleMagic final : public UltimateSkillMagicBase {
 public:
  static constexpr float InitialScale = 0.2f;

  bool ReleaseMagic() override;
  std::int32_t GetCoolDown() const override { return _coolDownTime; }
  bool IsReleasing() const override;
  void ClearData() override;
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  BlackHole* Hole() const;
  BlackHoleSetting BuildSetting();

  void Describe(engine::Fields& fields) override;

 protected:
  void InitializeUltimateSkillMagic(const MagicSetting& magicSetting) override;
  void ReinitializeUltimateSkillMagic(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  bool IsTemplateAtHand() const;
  BlackHole* CreateHole();

  std::string _template = "GamePlay/Magic/BlackHole.prefab";
  engine::Ref<engine::GameObject> _parentTf;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::Log> _log;

  engine::Container* _diContainer = nullptr;
  DamageBuff _damage;
  float _damageRange = 1;
  float _damageDuration = 0;
  std::int32_t _coolDownTime = 0;
  engine::Ref<BlackHole> _blackHole;
};

}  // namespace stelvane
