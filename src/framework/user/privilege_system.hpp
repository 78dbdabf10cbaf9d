#pragma once

#include <cstdint>
#include <string_view>

#include "framework/engine_names.hpp"
#include "framework/user/privilege_type.hpp"

namespace stelvane {

class SaveSystem;

/// The player's privileges as one saved bit mask, granted and withdrawn by the subscriptions and consulted
/// by the battle, training, items, ads and the codex.
class PrivilegeSystem {
 public:
  static constexpr std::string_view PrivilegeKey = "u_priv_val";

  /// True when some privilege is held and every bit of `privilege` is among them (so `None` asks whether
  /// any is held).
  bool HasPrivilege(PrivilegeType privilege) const;
  void AddPrivilege(PrivilegeType privilege);
  /// Replaces the whole mask; `None` clears every privilege.
  void SetPrivilege(PrivilegeType privilege);

  std::int32_t Mask() const;

 private:
  Injected<SaveSystem> _saveSystem;
};

}  // namespace stelvane
