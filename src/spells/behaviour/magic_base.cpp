/*
 * Switches a spell between stopped and able to act through one flag, set around the hooks its
 * subclass supplies.
 */
#include "spells/behaviour/magic_base.hpp"

#include "engine/scene/transform.hpp"

namespace stelvane {

void MagicBase::SetUp(const MagicSetting& magicSetting) {
  _magicSetting = magicSetting;
  _cachedTransform = &GetTransform();
  Initialize(magicSetting);
  // Not reached when `Initialize` throws, so a new spell with a short level row stays unable to
  // act.
  _isInitialized = true;
}

void MagicBase::ResetUp(const MagicSetting& magicSetting) {
  _magicSetting = magicSetting;
  Reinitialize(magicSetting);
  _isInitialized = true;
}

void MagicBase::ResetState() {
  _isInitialized = false;
  _nextAttackTime = 0;
  ClearData();
}

void MagicBase::RestorativeRelease() { _isInitialized = true; }

}  // namespace stelvane
