#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spells/magic_property.hpp"

namespace stelvane {

class ByteReader;

/// One level of one spell: what reaching it costs and the spell's battle parameters there. Each spell has
/// its own row class, which knows the parameters that follow the damage in its table.
class MagicUpgradeInfo {
 public:
  virtual ~MagicUpgradeInfo() = default;

  /// Reads one level record: the level, the cost, the damage, then the spell's further parameters.
  virtual void ParseData(ByteReader& reader) = 0;

  std::int32_t LevelId = 0;
  /// Shared, so a battle setting made from this row outlives the row's chunk.
  std::shared_ptr<const std::vector<MagicProperty>> Properties = std::make_shared<std::vector<MagicProperty>>();
  /// The gold from the level below to this one, as big-number text; parsed where it is used.
  std::string UpgradeCost;

 protected:
  /// A parameter after the damage: its name and how its value is stored.
  struct FurtherProperty {
    std::string_view name;
    MagicPropertyValueType type;
  };
  void ParseWith(ByteReader& reader, std::span<const FurtherProperty> further);
};

}  // namespace stelvane
