/*
 * Reads and writes the privilege mask through SaveSystem and holds no copy, so each check sees the
 * last saved value.
 */
#include "framework/user/privilege_system.hpp"

#include "framework/save/save_system.hpp"

namespace stelvane {

std::int32_t PrivilegeSystem::Mask() const { return _saveSystem->LoadInt(PrivilegeKey, 0); }

bool PrivilegeSystem::HasPrivilege(PrivilegeType privilege) const {
  const std::int32_t mask = Mask();
  const auto wanted = static_cast<std::int32_t>(privilege);
  // A mask of 3 holds 1 and 2 but fails for 7. The test against 0 matters for `None`, which would
  // otherwise match an empty mask.
  return mask != 0 && (mask & wanted) == wanted;
}

void PrivilegeSystem::AddPrivilege(PrivilegeType privilege) {
  _saveSystem->SaveInt(PrivilegeKey, Mask() | static_cast<std::int32_t>(privilege));
}

void PrivilegeSystem::SetPrivilege(PrivilegeType privilege) {
  _saveSystem->SaveInt(PrivilegeKey, static_cast<std::int32_t>(privilege));
}

}  // namespace stelvane
