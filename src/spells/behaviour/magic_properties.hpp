#pragma once

#include <cstddef>

#include "spells/magic_setting.hpp"

namespace stelvane {

/// Reads a spell's parameters by their place in its level row or its constant list. A row shorter than the
/// spell expects is a broken table and stops the set-up with an error rather than reading past its end.
struct MagicProperties {
  static const MagicProperty& Level(const MagicSetting& setting, std::size_t index);
  static const MagicProperty& Constant(const MagicSetting& setting, std::size_t index);
};

}  // namespace stelvane
