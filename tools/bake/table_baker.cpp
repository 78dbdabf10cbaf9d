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
    const auto address = name.substr(0, name.size() - kSuffix.size());
    std::size_t chunks = 0;
    try {
      chunks = ChunkSize(path) == 0 ? 0 : BakeChunks(path).size();
    } catch (const BakeError& error) {
      plan.Fail(error);
      continue;
    } catch (const BakeErrors& errors) {
      plan.Fail(errors);
      continue;
    }
    if (chunks == 0) {
      plan.Add({.address = address, .origin = path, .inputs = {path}, .recipe = "table 1", .make = [path] {
                  return Bake(path);
                }});
    }
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
      plan.Add({.address = fmt::format("{}_{}", address, chunk),
                .origin = path,
                .inputs = {path},
                .recipe = "table 1",
                .make = [path, chunk] { return BakeChunks(path).at(chunk); }});
    }
  }
}

std::string TableBaker::Bake(const fs::path& path) {
  std::string bytes;
  for (const auto& record : Records(path)) bytes += record;
  return bytes;
}

namespace {
std::size_t ChunkSizeOf(const YAML::Node& root, const fs::path& path) {
  const auto chunk = root.IsMap() ? root["chunk"] : YAML::Node();
  if (!chunk) return 0;
  try {
    const auto size = chunk.as<long long>();
    if (size >= 1) return static_cast<std::size_t>(size);
  } catch (const YAML::Exception&) {
  }
  throw BakeError(path, YamlLine(chunk), "'chunk' is the number of rows in each asset, from 1");
}
}  // namespace

std::size_t TableBaker::ChunkSize(const fs::path& path) { return ChunkSizeOf(LoadYamlFile(path), path); }

std::vector<std::string> TableBaker::BakeChunks(const fs::path& path) {
  const std::size_t size = ChunkSize(path);
  const auto records = Records(path);
  std::vector<std::string> chunks;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (size == 0 ? chunks.empty() : i % size == 0) chunks.emplace_back();
    chunks.back() += records[i];
  }
  if (chunks.empty()) chunks.emplace_back();
  return chunks;
}

std::vector<std::string> TableBaker::Records(const fs::path& path) {
  const YAML::Node root = LoadYamlFile(path);
  if (!root.IsMap()) throw BakeError(path, YamlLine(root), "a table has 'fields' and 'rows'");
  ChunkSizeOf(root, path);
  std::vector<std::string> errors;
  for (const auto& entry : root) {
    const auto key = entry.first.Scalar();
    if (key != "fields" && key != "rows" && key != "id" && key != "chunk") {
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
  for (const auto& declaration : fieldList) {
    try {
      auto field = PackedField::Parse(declaration, path);
      if (field.name == "curve") throw BakeError(path, YamlLine(declaration), "'curve' is kept for generated rows");
      if (!names.insert(field.name).second) {
        throw BakeError(path, YamlLine(declaration), fmt::format("field '{}' is named twice", field.name));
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
  std::vector<std::string> records;
  std::map<std::vector<std::uint8_t>, int> ids;
  std::map<std::size_t, std::map<std::vector<std::uint8_t>, int>> uniques;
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
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].unique) continue;
        stelvane::ConfigRecordWriter valueBytes;
        const YAML::Node value = PackedRows::ValueOf(row, fields[i], path);
        fields[i].Write(valueBytes, value, path, row.curve ? &*row.curve : nullptr);
        const auto [it, added] = uniques[i].emplace(valueBytes.Bytes(), row.line);
        if (!added) {
          throw BakeError(path, row.line,
                          fmt::format("{} '{}' repeats the row at line {}", fields[i].name,
                                      value.IsScalar() ? value.Scalar() : std::string("the value"), it->second));
        }
      }
      stelvane::ConfigTableWriter framed;
      records.push_back(framed.Add(record).Text());
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  if (!errors.empty()) throw BakeErrors(std::move(errors));
  return records;
}

}  // namespace bake
