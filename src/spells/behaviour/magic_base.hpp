#pragma once

#include "engine/scene/component.hpp"
#include "spells/magic_setting.hpp"

namespace engine {
class Transform;
}

namespace stelvane {

/// The behaviour of one equipped spell: the component on a spell's template that the Stelvane creates under
/// the point of the spell's slot and drives for the whole battle. It keeps the setting it was set up with and
/// fixes the protocol every spell shares: a first set-up, a set-up again for a later battle with the same
/// spell, a stop at death or the battle's end that keeps level and pools, and a restart at a revive. Buffs
/// of the battle items reach it through four hooks that do nothing unless a spell has a use for them.
class MagicBase : public engine::Component {
 public:
  /// The setting the spell was last set up with.
  const MagicSetting& GetMagicSetting() const { return _magicSetting; }
  int MagicId() const { return _magicSetting.MagicId; }
  bool IsInitialized() const { return _isInitialized; }
  /// Seconds of game time before which a self-paced spell does not act again; 0 after a stop.
  double NextAttackTime() const { return _nextAttackTime; }

  /// First set-up of a new spell object. The setting and the object's transform are in place before the
  /// spell's own `Initialize` runs, and the spell may act only once that has returned.
  void SetUp(const MagicSetting& magicSetting);
  /// Set-up of a spell object kept from an earlier battle; the cached transform stays.
  void ResetUp(const MagicSetting& magicSetting);

  /// Stops the spell: it does not act until a revive or the next set-up. Overrides call the base.
  virtual void ResetState();
  /// Drops what the spell has in play; runs inside every `ResetState`.
  virtual void ClearData() {}
  /// Lets a spell stopped by `ResetState` act again with its setting, level and pools unchanged.
  virtual void RestorativeRelease();
  virtual void AddPropertiesBuff() {}
  virtual void RemovePropertiesBuff() {}
  virtual void AddDamageBuff() {}
  virtual void RemoveDamageBuff() {}
  /// One attempt to act; whether the spell acted.
  virtual bool ReleaseMagic() = 0;

 protected:
  /// Reads the setting's properties and prepares pools and effects.
  virtual void Initialize(const MagicSetting& magicSetting) = 0;
  /// Takes a new setting on an existing object; drops the buffs of the last battle.
  virtual void Reinitialize(const MagicSetting& magicSetting) = 0;

  engine::Transform* CachedTransform() const { return _cachedTransform; }
  void SetNextAttackTime(double time) { _nextAttackTime = time; }

 private:
  MagicSetting _magicSetting;
  engine::Transform* _cachedTransform = nullptr;
  double _nextAttackTime = 0;
  bool _isInitialized = false;
};

}  // namespace stelvane
