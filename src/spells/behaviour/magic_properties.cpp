/*
 * Turns a zero-based index into a reference to a property, throwing when the list is null or too
 * short.
 */
#include "spells/behaviour/magic_properties.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace stelvane {

const MagicProperty& MagicProperties::Level(const MagicSetting& setting, std::size_t index) {
  // With three entries, index 3 throws, and the message calls it property 4 because it counts from
  // one.
  if (!setting.Properties || index >= setting.Properties->size()) {
    throw std::out_of_range(fmt::format("spell {} has no level property {}", setting.MagicId, index + 1));
  }
  return (*setting.Properties)[index];
}

const MagicProperty& MagicProperties::Constant(const MagicSetting& setting, std::size_t index) {
  if (!setting.ConstantProperties || index >= setting.ConstantProperties->size()) {
    throw std::out_of_range(fmt::format("spell {} has no constant property {}", setting.MagicId, index + 1));
  }
  return (*setting.ConstantProperties)[index];
}

}  // namespace stelvane
