/*
 * Turns the rows of a table source into records in two stages. `Expand` checks the shape of each
 * row, which is a list in field order, a map by field name or a map with a `curve` that yields
 * many rows, and leaves the values as unread YAML. `Write` then fetches each value through
 * `ValueOf` and has the field encode it, with the curve variables if the row was generated.
 * `Expand` collects faults so that one bad row does not hide the next, while `ValueOf` and `Write`
 * throw.
 */
#include "bake/packed_rows.hpp"

#include <fmt/format.h>

#include "bake/bake_error.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// A generated series this long is almost certainly a slip of the designer's pen.
constexpr double kMostCurveRows = 100000;

bool Known(const std::vector<PackedField>& fields, const std::string& name) {
  for (const auto& field : fields) {
    if (field.name == name) return true;
  }
  return false;
}

// The fallback stands in only for an absent key; a value that is present but not a number is an
// error.
double CurveNumber(const YAML::Node& curve, const char* key, double fallback, const fs::path& file) {
  const auto node = curve[key];
  if (!node) return fallback;
  try {
    return node.as<double>();
  } catch (const YAML::Exception&) {
    throw BakeError(file, YamlLine(node), fmt::format("curve: '{}' must be a number", key));
  }
}

// Makes all its checks before the first row is appended, so a refused curve leaves `out` as it
// was.
void ExpandCurve(const YAML::Node& row, const std::vector<PackedField>& fields, const fs::path& file,
                 std::vector<PackedRow>& out) {
  const auto curve = row["curve"];
  if (!curve.IsMap()) throw BakeError(file, YamlLine(curve), "curve: write {from: 1, to: 100}");
  for (const auto& entry : curve) {
    const auto key = entry.first.Scalar();
    if (key != "from" && key != "to" && key != "step" && key != "variable") {
      throw BakeError(file, YamlLine(entry.first), fmt::format("curve: no setting '{}'", key));
    }
  }
  if (!curve["from"] || !curve["to"]) throw BakeError(file, YamlLine(curve), "curve: 'from' and 'to' are needed");
  const double from = CurveNumber(curve, "from", 0, file);
  const double to = CurveNumber(curve, "to", 0, file);
  const double step = CurveNumber(curve, "step", 1, file);
  const std::string variable = curve["variable"] ? curve["variable"].Scalar() : "level";
  // A step of 0 would never get past `to` in the loop below, and the row estimate divides by it.
  if (step <= 0) throw BakeError(file, YamlLine(curve), "curve: 'step' must be above 0");
  if (to < from) throw BakeError(file, YamlLine(curve), "curve: 'to' is below 'from'");
  // The quotient is one less than the row count when the step lands on `to`: 1 to 100000 by 1
  // gives 99999 and passes, 1 to 100001 gives 100000 and is refused.
  if ((to - from) / step >= kMostCurveRows) {
    throw BakeError(file, YamlLine(curve), fmt::format("curve: more than {} rows", kMostCurveRows));
  }
  // The cells that all generated rows share. Expressions stay unevaluated here, and each row meets
  // them later with its own variable.
  PackedRow base;
  base.line = YamlLine(row);
  for (const auto& entry : row) {
    const auto key = entry.first.Scalar();
    if (key == "curve") continue;
    if (!Known(fields, key)) throw BakeError(file, YamlLine(entry.first), fmt::format("no field '{}'", key));
    // `emplace` keeps the first value and reports the second, where an assignment would silently
    // let the last one win.
    if (!base.values.emplace(key, entry.second).second) {
      throw BakeError(file, YamlLine(entry.first), fmt::format("field '{}' is given twice", key));
    }
  }
  for (std::size_t i = 0;; ++i) {
    // Computed from the index, so rounding errors do not add up over a long series. `to` is
    // included when a step lands on it: 1 to 10 by 4 gives 1, 5 and 9.
    const double value = from + static_cast<double>(i) * step;
    if (value > to) break;
    PackedRow generated = base;
    generated.curve = CurveVariables{{variable, value}};
    out.push_back(std::move(generated));
  }
}

}  // namespace

std::vector<PackedRow> PackedRows::Expand(const YAML::Node& rows, const std::vector<PackedField>& fields,
                                          const fs::path& file, std::vector<std::string>& errors) {
  std::vector<PackedRow> out;
  if (!rows.IsSequence()) {
    errors.emplace_back(BakeError(file, YamlLine(rows), "rows are a list").what());
    return out;
  }
  for (const auto& row : rows) {
    try {
      PackedRow packed;
      packed.line = YamlLine(row);
      if (row.IsSequence()) {
        // A list row matches values to fields by position alone, so it must give them all;
        // defaults serve only map rows.
        if (row.size() != fields.size()) {
          throw BakeError(file, packed.line,
                          fmt::format("a row of {} values, and the table has {} fields", row.size(), fields.size()));
        }
        for (std::size_t i = 0; i < fields.size(); ++i) packed.values[fields[i].name] = row[i];
      } else if (row.IsMap()) {
        if (row["curve"]) {
          ExpandCurve(row, fields, file, out);
          // The generated rows are already in `out`; going on would add an empty `packed` after
          // them.
          continue;
        }
        for (const auto& entry : row) {
          const auto key = entry.first.Scalar();
          if (!Known(fields, key)) throw BakeError(file, YamlLine(entry.first), fmt::format("no field '{}'", key));
          if (!packed.values.emplace(key, entry.second).second) {
            throw BakeError(file, YamlLine(entry.first), fmt::format("field '{}' is given twice", key));
          }
        }
      } else {
        throw BakeError(file, packed.line, "a row is a list of values or a map of fields");
      }
      out.push_back(std::move(packed));
    } catch (const BakeError& error) {
      // Only this row is dropped, so the result can be shorter than the source and is complete
      // only if no errors were added.
      errors.emplace_back(error.what());
    }
  }
  return out;
}

// A key written without a value still counts as given: its null node is returned, not the default.
YAML::Node PackedRows::ValueOf(const PackedRow& row, const PackedField& field, const fs::path& file) {
  const auto it = row.values.find(field.name);
  if (it != row.values.end()) return it->second;
  if (field.fallback) return *field.fallback;
  throw BakeError(file, row.line, fmt::format("field '{}' is missing", field.name));
}

stelvane::ConfigRecordWriter PackedRows::Write(const PackedRow& row, const std::vector<PackedField>& fields,
                                               const fs::path& file) {
  stelvane::ConfigRecordWriter record;
  const CurveVariables* curve = row.curve ? &*row.curve : nullptr;
  // The order of `fields` fixes the order in the record, however the row's map was written.
  for (const auto& field : fields) {
    const auto value = ValueOf(row, field, file);
    try {
      field.Write(record, value, file, curve);
    } catch (const BakeError& error) {
      // A value that comes from a curve row reports the level too, since the line is shared.
      if (!curve) throw;
      const std::string where =
          error.Line() > 0 ? fmt::format("{}:{}", error.File().string(), error.Line()) : error.File().string();
      // Cuts the place and the two characters after it off the message, since the new error adds
      // the place again. This depends on how `BakeError` builds its text, and both must change
      // together. At level 3 the message then ends in `(at level 3)`.
      const std::string message = std::string(error.what()).substr(where.size() + 2);
      throw BakeError(error.File(), error.Line(),
                      fmt::format("{} (at {} {})", message, curve->begin()->first, curve->begin()->second));
    }
  }
  return record;
}

}  // namespace bake
