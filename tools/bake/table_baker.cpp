#include "bake/table_baker.hpp"

#include <fmt/format.h>

#include <map>
#include <set>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/packed_rows.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The whole number at the start of an encoded id, for messages.
std::int32_t DecodeVarint(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size() && i < 5; ++i) {
    value |= static_cast<std::uint32_t>(bytes[i] & 0x7F) << (7 * i);
    if ((bytes[i] & 0x80) == 0) break;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

void TableBaker::Plan(BakePlan& plan) {
  for (const auto* file : plan.Unclaimed()) {
    const auto name = file->path.filename().string();
    if (!name.ends_with(kSuffix) || name.size() == kSuffix.size()) continue;
    plan.Claim(*file);
    const auto path = file->path;
    plan.Add({.address = name.substr(0, name.size() - kSuffix.size()),
              .origin = path,
              .inputs = {path},
              .recipe = "table 1",
              .make = [path] { return Bake(path); }});
  }
}

std::string TableBaker::Bake(const fs::path& path) {
  const YAML::Node root = LoadYamlFile(path);
  if (!root.IsMap()) throw BakeError(path, YamlLine(root), "a table has 'fields' and 'rows'");
  std::vector<std::string> errors;
  for (const auto& entry : root) {
    const auto key = entry.first.Scalar();
    if (key != "fields" && key != "rows" && key != "id") {
      errors.emplace_back(
          BakeError(path, YamlLine(entry.first), fmt::format("a table has no setting '{}'", key)).what());
    }
  }
  const auto fieldList = root["fields"];
  if (!fieldList || !fieldList.IsSequence() || fieldList.size() == 0) {
    throw BakeError(path, YamlLine(root), "a table needs a list of 'fields'");
  }
  std::vector<PackedField> fields;
  std::set<std::string> names;
  for (const auto& spec : fieldList) {
    try {
      auto field = PackedField::Parse(spec, path);
      if (field.name == "curve") throw BakeError(path, YamlLine(spec), "'curve' is kept for generated rows");
      if (!names.insert(field.name).second) {
        throw BakeError(path, YamlLine(spec), fmt::format("field '{}' is named twice", field.name));
      }
      fields.push_back(std::move(field));
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  if (!errors.empty()) throw BakeErrors(std::move(errors));

  std::optional<std::size_t> idColumn;
  if (const auto id = root["id"]) {
    if (!(id.IsScalar() && id.Scalar() == "false")) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == id.Scalar()) idColumn = i;
      }
      if (!idColumn) throw BakeError(path, YamlLine(id), fmt::format("'id' names no field: '{}'", id.Scalar()));
    }
  } else if (fields[0].type == PackedType::Varint || fields[0].type == PackedType::Signed) {
    idColumn = 0;
  }

  const auto rowList = root["rows"];
  if (!rowList) throw BakeError(path, YamlLine(root), "a table needs 'rows' (an empty list for none)");
  const auto rows = PackedRows::Expand(rowList, fields, path, errors);
  stelvane::ConfigTableWriter table;
  std::map<std::vector<std::uint8_t>, int> ids;
  for (const auto& row : rows) {
    try {
      const auto record = PackedRows::Write(row, fields, path);
      if (idColumn) {
        stelvane::ConfigRecordWriter idBytes;
        const auto& field = fields[*idColumn];
        field.Write(idBytes, PackedRows::ValueOf(row, field, path), path, row.curve ? &*row.curve : nullptr);
        const auto [it, added] = ids.emplace(idBytes.Bytes(), row.line);
        if (!added) {
          throw BakeError(
              path, row.line,
              fmt::format("{} {} repeats the row at line {}", field.name, DecodeVarint(idBytes.Bytes()), it->second));
        }
      }
      table.Add(record);
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  if (!errors.empty()) throw BakeErrors(std::move(errors));
  return table.Text();
}

}  // namespace bake
