/*
 * Turns one level record of a spell's table into a row. A row class passes the list of parameters
 * after the damage, and the shared reader takes the values one after another in that order, so
 * list and record must agree in order and storage.
 */
#include "spells/magic_upgrade_info.hpp"

#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace stelvane {

void MagicUpgradeInfo::ParseWith(ByteReader& reader, std::span<const FurtherProperty> further) {
  LevelId = BinaryExtension::Read7BitEncodedInt32(reader);
  UpgradeCost = BinaryExtension::ReadString(reader);
  auto properties = std::make_shared<std::vector<MagicProperty>>();
  properties->reserve(further.size() + 1);
  properties->push_back({1, BigNumberUtils::ParseNumber(BinaryExtension::ReadString(reader)), "Damage"});
  for (const FurtherProperty& property : further) {
    // Ids follow position: the damage holds 1, so the first further parameter gets 2 and the third
    // gets 4.
    MagicProperty read{static_cast<std::int32_t>(properties->size()) + 1, std::int32_t{0}, std::string(property.name)};
    switch (property.type) {
      case MagicPropertyValueType::Double:
        read.Value = BigNumberUtils::ParseNumber(BinaryExtension::ReadString(reader));
        break;
      case MagicPropertyValueType::Float:
        read.Value = BinaryExtension::ReadFloat(reader);
        break;
      case MagicPropertyValueType::Int:
        read.Value = BinaryExtension::Read7BitEncodedInt32(reader);
        break;
    }
    properties->push_back(std::move(read));
  }
  // Replaced whole, so holders of the earlier list keep their values.
  Properties = std::move(properties);
}

}  // namespace stelvane
