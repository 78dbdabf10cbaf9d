#pragma once

#include "engine/scene/installer.hpp"

namespace stelvane {

/// Fills the Stelvane template's own container: the unit and its two sibling components, so that each finds
/// the others, and the container itself, through which the unit's spells are made and bind their pools.
class StelvaneInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace stelvane
