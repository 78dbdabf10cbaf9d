#pragma once

#include "engine/scene/installer.hpp"
#include "engine/scene/ref.hpp"

namespace stelvane {

class Quorath;

/// Fills the boss template's own container: the boss, its state machine and the four states.
class QuorathInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<Quorath> _quorath;
};

}  // namespace stelvane
