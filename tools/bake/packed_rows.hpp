#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/packed_field.hpp"
#include "framework/config/config_table_writer.hpp"

namespace bake {

/// One row of a packed source before it is written: its values by field name, and the variables of the
/// curve that generated it, if one did.
struct PackedRow {
  int line = 0;
  std::map<std::string, YAML::Node> values;
  std::optional<CurveVariables> curve;
};

/// The rows of a packed source. A row is a list of values in field order, a map by field name, or a curve
/// that stands for many rows: `{curve: {from: 1, to: 1000}, level: level, cost: "100 * 1.07^(level-1)"}`
/// makes one row per level, each text where a number belongs evaluated with `level` bound (the variable
/// may be renamed with `variable:`, and `step:` sets the stride).
class PackedRows {
 public:
  /// Faults are collected in `errors` as `file:line: message`; rows with faults are left out.
  static std::vector<PackedRow> Expand(const YAML::Node& rows, const std::vector<PackedField>& fields,
                                       const std::filesystem::path& file, std::vector<std::string>& errors);
  /// The row's fields in order; throws BakeError for a missing, unknown or malformed value.
  static stelvane::ConfigRecordWriter Write(const PackedRow& row, const std::vector<PackedField>& fields,
                                            const std::filesystem::path& file);
  /// The row's value of `field`, or its default; throws BakeError when it has neither.
  static YAML::Node ValueOf(const PackedRow& row, const PackedField& field, const std::filesystem::path& file);
};

}  // namespace bake
