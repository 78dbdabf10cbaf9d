#pragma once

#include <nlohmann/json.hpp>

namespace stelvane {

/// The side an object fights on. `None` takes and deals nothing; `All` hits and is hit by every side,
/// itself included.
enum class AttackableGroup : int { None = 0, Stelvane = 1, Enemy = 2, All = 3 };

NLOHMANN_JSON_SERIALIZE_ENUM(AttackableGroup, {{AttackableGroup::None, "None"},
                                               {AttackableGroup::Stelvane, "Stelvane"},
                                               {AttackableGroup::Enemy, "Enemy"},
                                               {AttackableGroup::All, "All"}})

/// Whether a contact between an attacker of `attacker` and a target of `target` counts: both sides must
/// take part, and friends do not hurt each other unless both are `All`.
constexpr bool CanHit(AttackableGroup attacker, AttackableGroup target) {
  if (attacker == AttackableGroup::None || target == AttackableGroup::None) return false;
  return attacker != target || attacker == AttackableGroup::All;
}

}  // namespace stelvane
