#pragma once

#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/air_burst/air_burst_setting.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/magic_base.hpp"

namespace engine {
class Container;
class FrameClock;
class Instantiator;
class Log;
struct TemplateNode;
}  // namespace engine

namespace stelvane {

class AirBurst;
class AudioSystem;
class ResSystem;

/// Secondary spell 7: every attack interval a blast of air around the Stelvane that strikes what is near and
/// throws the minions back. The blast is one object, made at the first set-up as a child of the spell, and
/// kept. The properties buff widens the blast; the damage buff doubles it and gives it the stormier look.
class AirBurstMagic final : public MagicBase {
 public:
  bool ReleaseMagic() override;
  void AddPropertiesBuff() override;
  void RemovePropertiesBuff() override;
  void AddDamageBuff() override;
  void RemoveDamageBuff() override;

  double Attack() const { return _damage.Current(); }
  float BurstInterval() const { return _burstInterval; }
  float BurstRange() const { return _burstRange; }
  float AddRangeBuff() const { return _addRangeBuff; }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  AirBurst* Burst() const;
  AirBurstSetting BuildSetting() const;

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  bool IsTemplateAtHand() const;
  void CreateBurst();
  void UpdateAirBurst();

  std::string _template = "GamePlay/Magic/AirBurst.prefab";
  float _addRangeBuff = 0.5f;
  std::string _releaseSound;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _burstInterval = 0;
  float _burstRange = 0;
  float _sourceBurstRange = 0;
  engine::Ref<AirBurst> _airBurst;
  bool _loading = false;
};

}  // namespace stelvane
