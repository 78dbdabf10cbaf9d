/*
 * Turns table sources into packed assets in two steps. Plan claims the matching files, notes each
 * address in _tables and adds one deferred bake per asset; Check then walks _tables to verify
 * references between tables, so it has nothing to look at until Plan has run. Records does the
 * main work: it parses the columns, expands the rows, tests ids, unique columns and rules, and
 * returns length-framed records that Bake joins and BakeChunks groups. Column, row and rule faults
 * are gathered and thrown together, so one run can report many.
 */
#include "bake/table_baker.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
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
  // Each byte gives seven bits, lowest group first, and 0x80 says that another byte follows: AC 02
  // gives 0x2C + (2 << 7) = 300. Stopping at five bytes keeps the shift at 28 or less, within the
  // 32-bit value.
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
    // A file named just by the suffix would get an empty address, so it is left unclaimed.
    if (!name.ends_with(kSuffix) || name.size() == kSuffix.size()) continue;
    plan.Claim(*file);
    const auto path = file->path;
    const auto address = name.substr(0, name.size() - kSuffix.size());
    // Noted before the trial bake below, so a table that fails there can still be found by
    // references from other tables, and its own references are still checked.
    _tables[address] = path;
    std::size_t chunks = 0;
    try {
      // Each chunk is an asset with its own address, so the number of chunks must be known while
      // planning, and a cut table is baked once here just to count them. BakeChunks returns at
      // least one chunk, so 0 can only mean an uncut table.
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
      // With `chunk: 100` and 250 rows this adds `<Name>_0` and `<Name>_1` with 100 rows each and
      // `<Name>_2` with 50. The path and the index are captured by value because the callable
      // outlives this loop's variables. Every chunk's make bakes the whole table and picks its own
      // part.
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
  // Records carry their own length, so they need no separator and an empty table gives an empty
  // string.
  for (const auto& record : Records(path)) bytes += record;
  return bytes;
}

namespace {
std::size_t ChunkSizeOf(const YAML::Node& root, const fs::path& path) {
  const auto chunk = root.IsMap() ? root["chunk"] : YAML::Node();
  if (!chunk) return 0;
  try {
    // Read as a signed number so that a negative size reaches the range test. Zero, a negative and
    // text that is no number all end at the one throw below.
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
    // Row 0 opens a chunk in either case, so back() has something to append to. With size 2 and
    // five records, chunks open at 0, 2 and 4 and hold 2, 2 and 1; with size 0 everything goes
    // into a single chunk.
    if (size == 0 ? chunks.empty() : i % size == 0) chunks.emplace_back();
    chunks.back() += records[i];
  }
  // A cut table without rows still yields its chunk 0; an empty list would make Plan take it for
  // an uncut table and register the plain address.
  if (chunks.empty()) chunks.emplace_back();
  return chunks;
}

namespace {

// Returns null for an unknown name. The pointer goes into `fields`, so it holds only while that
// vector is neither changed nor destroyed.
const PackedField* FieldNamed(const std::vector<PackedField>& fields, const std::string& name) {
  for (const auto& field : fields)
    if (field.name == name) return &field;
  return nullptr;
}

/// One line of `rules:`: a condition on some columns and what the row must then hold, or two lists of the
/// same length.
struct RowRule {
  int line = 0;
  // Allowed values by column. The columns are joined by "and", the values of one column by "or";
  // an empty map matches every row.
  std::map<std::string, std::vector<double>> when;
  struct Limit {
    // An unset limit is not tested, and both bounds are inclusive.
    std::optional<double> min, max;
    std::optional<std::size_t> items, minItems;
  };
  std::map<std::string, Limit> then;
  std::vector<std::string> sameLength;

  // Throws at the first limit the row breaks, so one rule gives at most one fault per row.
  // FieldNamed is dereferenced without a null test because ParseRules lets through only rules
  // whose names are all found in the same `fields`.
  void Apply(const PackedRow& row, const std::vector<PackedField>& fields, const fs::path& path) const {
    const CurveVariables* curve = row.curve ? &*row.curve : nullptr;
    for (const auto& [name, values] : when) {
      const PackedField& field = *FieldNamed(fields, name);
      const double value = field.NumberOf(PackedRows::ValueOf(row, field, path), path, curve);
      // One column that does not match ends the whole rule, its sameLength part included. Under
      // `{style: [2, 3], level: [1]}` a row with style 3 and level 2 is left alone. The comparison
      // is exact, and both sides come from the same field's NumberOf.
      if (std::find(values.begin(), values.end(), value) == values.end()) return;
    }
    // Built only once the row is known to match, from the row's own values and in the map's name
    // order, such as "level 1 and style 2", so the message tells why the limit applied.
    std::string condition;
    for (const auto& [name, values] : when) {
      condition += fmt::format("{}{} {}", condition.empty() ? "" : " and ", name,
                               PackedRows::ValueOf(row, *FieldNamed(fields, name), path).Scalar());
    }
    const std::string because = condition.empty() ? "" : fmt::format(" (rule at line {}: {})", line, condition);
    for (const auto& [name, limit] : then) {
      const PackedField& field = *FieldNamed(fields, name);
      const YAML::Node value = PackedRows::ValueOf(row, field, path);
      // A list is judged by its count alone: min and max have no effect on it, just as items and
      // minItems have none on a single value.
      if (value.IsSequence()) {
        const std::size_t size = value.size();
        if (limit.items && size != *limit.items) {
          throw BakeError(path, row.line,
                          fmt::format("{} must hold {} items, not {}{}", name, *limit.items, size, because));
        }
        if (limit.minItems && size < *limit.minItems) {
          throw BakeError(
              path, row.line,
              fmt::format("{} must hold at least {} items, not {}{}", name, *limit.minItems, size, because));
        }
        continue;
      }
      const double number = field.NumberOf(value, path, curve);
      if (limit.min && number < *limit.min) {
        throw BakeError(path, row.line, fmt::format("{} {} is below {}{}", name, value.Scalar(), *limit.min, because));
      }
      if (limit.max && number > *limit.max) {
        throw BakeError(path, row.line, fmt::format("{} {} is above {}{}", name, value.Scalar(), *limit.max, because));
      }
    }
    if (sameLength.size() == 2) {
      const YAML::Node a = PackedRows::ValueOf(row, *FieldNamed(fields, sameLength[0]), path);
      const YAML::Node b = PackedRows::ValueOf(row, *FieldNamed(fields, sameLength[1]), path);
      if (a.size() != b.size()) {
        throw BakeError(path, row.line,
                        fmt::format("{} holds {} items but {} holds {}; they go side by side", sameLength[0], a.size(),
                                    sameLength[1], b.size()));
      }
    }
  }
};

// Adds its faults to `errors` instead of throwing, and returns the rules that were read whole, so
// Records can still test the rows against those and report everything at once.
std::vector<RowRule> ParseRules(const YAML::Node& list, const std::vector<PackedField>& fields, const fs::path& path,
                                std::vector<std::string>& errors) {
  std::vector<RowRule> rules;
  if (!list) return rules;
  // The BakeError is built only for its formatted text and is not thrown.
  auto fail = [&](const YAML::Node& node, const std::string& message) {
    errors.emplace_back(BakeError(path, YamlLine(node), message).what());
  };
  if (!list.IsSequence()) {
    fail(list, "'rules' is a list");
    return rules;
  }
  for (const auto& entry : list) {
    RowRule rule;
    rule.line = YamlLine(entry);
    if (!entry.IsMap()) {
      fail(entry, "a rule is {when: ..., then: ...} or {sameLength: [a, b]}");
      continue;
    }
    // The try below wraps one part at a time, so each bad part of a rule is reported. The flag
    // then keeps the half-read rule out of the result: one that had lost its `when` would
    // otherwise hold for every row.
    bool good = true;
    for (const auto& part : entry) {
      const std::string key = part.first.Scalar();
      try {
        if (key == "when" && part.second.IsMap()) {
          for (const auto& condition : part.second) {
            const std::string name = condition.first.Scalar();
            const PackedField* field = FieldNamed(fields, name);
            if (!field) throw BakeError(path, YamlLine(condition.first), fmt::format("no field '{}'", name));
            std::vector<double> values;
            const YAML::Node given = condition.second;
            // A bare value is a list of one: `style: 2` means the same as `style: [2]`. No row is
            // at hand yet, so there are no curve variables to pass.
            if (given.IsSequence()) {
              for (const auto& value : given) values.push_back(field->NumberOf(value, path, nullptr));
            } else {
              values.push_back(field->NumberOf(given, path, nullptr));
            }
            rule.when[name] = std::move(values);
          }
        } else if (key == "then" && part.second.IsMap()) {
          for (const auto& demand : part.second) {
            const std::string name = demand.first.Scalar();
            if (!FieldNamed(fields, name) || !demand.second.IsMap()) {
              throw BakeError(path, YamlLine(demand.first), fmt::format("'{}' is no field, or has no limits", name));
            }
            RowRule::Limit limit;
            for (const auto& setting : demand.second) {
              const std::string what = setting.first.Scalar();
              if (what == "min") {
                limit.min = setting.second.as<double>();
              } else if (what == "max") {
                limit.max = setting.second.as<double>();
              } else if (what == "items") {
                limit.items = setting.second.as<std::size_t>();
              } else if (what == "minItems") {
                limit.minItems = setting.second.as<std::size_t>();
              } else {
                throw BakeError(path, YamlLine(setting.first),
                                fmt::format("a rule's limit is min, max, items or minItems, not '{}'", what));
              }
            }
            rule.then[name] = limit;
          }
        } else if (key == "sameLength" && part.second.IsSequence() && part.second.size() == 2) {
          for (const auto& name : part.second) {
            if (!FieldNamed(fields, name.Scalar())) {
              throw BakeError(path, YamlLine(name), fmt::format("no field '{}'", name.Scalar()));
            }
            rule.sameLength.push_back(name.Scalar());
          }
        } else {
          // Also reached by a known key with the wrong shape, such as a sameLength of three names.
          throw BakeError(path, YamlLine(part.first), fmt::format("a rule has no part '{}' of that shape", key));
        }
      } catch (const BakeError& error) {
        errors.emplace_back(error.what());
        good = false;
      } catch (const YAML::Exception& error) {
        errors.emplace_back(YamlError(path, error).what());
        good = false;
      }
    }
    if (good) rules.push_back(std::move(rule));
  }
  return rules;
}

/// A table's columns and rows, as far as they can be read.
struct LoadedTable {
  std::vector<PackedField> fields;
  std::vector<PackedRow> rows;
};

// A lenient reading for the reference check: a source without fields or rows gives an empty table.
// A column that does not parse still throws, and Check deals with that.
LoadedTable LoadTable(const fs::path& path) {
  LoadedTable table;
  const YAML::Node root = LoadYamlFile(path);
  if (!root.IsMap() || !root["fields"] || !root["rows"]) return table;
  for (const auto& declaration : root["fields"]) table.fields.push_back(PackedField::Parse(declaration, path));
  std::vector<std::string> ignored;  // the table's own bake reports them
  table.rows = PackedRows::Expand(root["rows"], table.fields, path, ignored);
  return table;
}

}  // namespace

void TableBaker::Check(BakePlan& plan) {
  for (const auto& [address, path] : _tables) {
    try {
      // Each table has its own try, so a fault in one does not keep the rest from being checked.
      CheckReferences(path, _tables);
    } catch (const BakeError& error) {
      plan.Fail(error);
    } catch (const BakeErrors& errors) {
      plan.Fail(errors);
    } catch (const std::exception&) {
      // A table that cannot be read is reported by its own bake.
    }
  }
}

void TableBaker::CheckReferences(const fs::path& path, const std::map<std::string, fs::path>& tables) {
  const LoadedTable table = LoadTable(path);
  std::vector<std::string> errors;
  // Ids already collected, by table address, so a table that several columns refer to is loaded
  // only once.
  std::map<std::string, std::set<double>> idsOf;
  for (const auto& field : table.fields) {
    if (field.ref.empty()) continue;
    const auto target = tables.find(field.ref);
    if (target == tables.end()) {
      errors.emplace_back(
          BakeError(path, 1, fmt::format("field '{}' refers to a table '{}' that there is not", field.name, field.ref))
              .what());
      continue;
    }
    if (!idsOf.contains(field.ref)) {
      const LoadedTable other = LoadTable(target->second);
      std::set<double>& ids = idsOf[field.ref];
      if (!other.fields.empty()) {
        for (const auto& row : other.rows) {
          try {
            // An id that cannot be read is passed over, so references to that row count as
            // missing.
            ids.insert(other.fields[0].NumberOf(PackedRows::ValueOf(row, other.fields[0], target->second),
                                                target->second, row.curve ? &*row.curve : nullptr));
          } catch (const BakeError&) {
          }
        }
      }
    }
    for (const auto& row : table.rows) {
      try {
        const double id =
            field.NumberOf(PackedRows::ValueOf(row, field, path), path, row.curve ? &*row.curve : nullptr);
        // 0 stands for no reference. With ids 1 and 2 in the target, 0 and 2 pass and 3 is
        // reported. The throw goes only as far as the catch below, which keeps the text and moves
        // on to the next row.
        if (id != 0 && !idsOf[field.ref].contains(id)) {
          throw BakeError(path, row.line, fmt::format("{} {} names no row of {}", field.name, id, field.ref));
        }
      } catch (const BakeError& error) {
        errors.emplace_back(error.what());
      }
    }
  }
  if (!errors.empty()) throw BakeErrors(std::move(errors));
}

// Works in stages, each relying on the one before. A wrong overall shape throws at once, column
// faults are thrown before any row is read, and row and rule faults are gathered to the end. With
// any fault at all, no records are returned.
std::vector<std::string> TableBaker::Records(const fs::path& path) {
  const YAML::Node root = LoadYamlFile(path);
  if (!root.IsMap()) throw BakeError(path, YamlLine(root), "a table has 'fields' and 'rows'");
  // Called only for its throw, so a bad `chunk` is reported here too; the size is not used.
  ChunkSizeOf(root, path);
  std::vector<std::string> errors;
  for (const auto& entry : root) {
    const auto key = entry.first.Scalar();
    if (key != "fields" && key != "rows" && key != "id" && key != "chunk" && key != "rules") {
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
  // Rows are read by their columns, so going on with a missing or doubled column would bring
  // follow-on faults from the rows.
  if (!errors.empty()) throw BakeErrors(std::move(errors));

  // Stays empty when no id is to be tested: for `id: false`, or when `id` is absent and the first
  // column is neither Varint nor Signed. A name given by `id` may pick any column, whatever its
  // type.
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
  const auto rules = ParseRules(root["rules"], fields, path, errors);
  std::vector<std::string> records;
  // Keyed by the packed bytes, so two spellings that pack alike count as the same id. The value is
  // the line of the first row that used it.
  std::map<std::vector<std::uint8_t>, int> ids;
  // The same test for each unique column, by column index, so equal values in different columns do
  // not clash.
  std::map<std::size_t, std::map<std::vector<std::uint8_t>, int>> uniques;
  for (const auto& row : rows) {
    try {
      const auto record = PackedRows::Write(row, fields, path);
      if (idColumn) {
        stelvane::ConfigRecordWriter idBytes;
        const auto& field = fields[*idColumn];
        field.Write(idBytes, PackedRows::ValueOf(row, field, path), path, row.curve ? &*row.curve : nullptr);
        // emplace keeps an existing entry, so `it` points at the earlier row and the message can
        // give its line.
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
      // Every broken rule of the row is told, not only the first.
      bool broken = false;
      for (const auto& rule : rules) {
        try {
          rule.Apply(row, fields, path);
        } catch (const BakeError& error) {
          errors.emplace_back(error.what());
          broken = true;
        }
      }
      // The table is already bound to fail, so the record is dropped. The row's id and unique
      // values stay noted, and a later repeat of them is still reported.
      if (broken) continue;
      // A new writer for each row, so every string holds exactly one framed record and BakeChunks
      // can cut between any two.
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
