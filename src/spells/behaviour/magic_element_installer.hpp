#pragma once

#include "engine/scene/installer.hpp"
#include "engine/scene/ref.hpp"

namespace stelvane {

class Attacker;
class MagicOutOfBoundary;

/// Fills the own container of a projectile or spell-effect template with its parts: the out-of-boundary
/// reporter and the attacker, each when the template has one. The attacker is bound under
/// `MagicAttackerId` only, so that nothing that asks for an attacker without naming it gets this one.
class MagicElementInstaller final : public engine::Installer {
 public:
  static constexpr const char* MagicAttackerId = "MagicAttacker";

  void InstallBindings(engine::Container& container) override;
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<MagicOutOfBoundary> _magicOutOfBoundary;
  engine::Ref<Attacker> _attacker;
};

}  // namespace stelvane
