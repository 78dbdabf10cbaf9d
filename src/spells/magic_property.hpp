#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace stelvane {

/// The kind of a spell parameter's value. Damage is the only 64-bit real.
enum class MagicPropertyValueType : int { Double = 0, Float = 1, Int = 2 };

/// One parameter of a spell at one level. Its position and name are fixed per spell, so the upgrade screen
/// can set a level beside the next one property by property.
struct MagicProperty {
  /// 1-based position in its row; Damage is 1.
  std::int32_t Index = 1;
  std::variant<double, float, std::int32_t> Value = std::int32_t{0};
  /// Empty for a constant property.
  std::string PropertyName;

  MagicPropertyValueType ValueType() const { return static_cast<MagicPropertyValueType>(Value.index()); }
  /// The value as the kind the row table gives it; a behaviour that asks for another kind gets a conversion.
  double AsDouble() const {
    return std::visit([](auto value) { return static_cast<double>(value); }, Value);
  }
  float AsFloat() const {
    return std::visit([](auto value) { return static_cast<float>(value); }, Value);
  }
  std::int32_t AsInt() const {
    return std::visit([](auto value) { return static_cast<std::int32_t>(value); }, Value);
  }

  friend bool operator==(const MagicProperty&, const MagicProperty&) = default;
};

}  // namespace stelvane
