#pragma once

#include <optional>

#include "spells/magic_setting.hpp"

namespace stelvane {

/// How the Stelvane fights one phase: its speed and the settings of the spells in its three slots. Made anew
/// each time the Stelvane enters a phase; the secondary and the ultimate slot may be empty.
struct StelvaneSetting {
  float Speed = 10.0f;
  std::optional<MagicSetting> PrimaryMagicSetting;
  std::optional<MagicSetting> SecondaryMagicSetting;
  std::optional<MagicSetting> UltimateSkillSetting;
};

}  // namespace stelvane
