/*
 * Lets `Fire()` through only when the spell is initialized and its time has come.
 */
#include "spells/behaviour/primary_magic_base.hpp"

#include "engine/core/clock.hpp"

namespace stelvane {

bool PrimaryMagicBase::ReleaseMagic() {
  if (!IsInitialized()) return false;
  const double now = _clock->Time();
  if (now < NextAttackTime()) return false;
  // Counted from now: due at 10.0 but released at 10.3, a 0.5 interval ends at 10.8.
  SetNextAttackTime(now + GetAttackInterval());
  Fire();
  return true;
}

}  // namespace stelvane
