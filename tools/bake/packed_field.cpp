/*
 * Turns the YAML values of a table into typed entries of a config record, refusing those that
 * break the rules their field declares. `Parse` builds a field from its declaration; `Write`,
 * `NumberOf` and `NumbersOf` each set up a short-lived `ValueReader` that holds the field, the
 * file and the curve variables for that one call. A null curve means a row written by hand, which
 * is read strictly; with a curve, expressions are evaluated too and whole numbers are rounded.
 * Large amounts stay text all the way, so `ParseBigNumber` and `FormatBigNumber` must agree on the
 * form.
 */
#include "bake/packed_field.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "bake/bake_error.hpp"
#include "bake/curve_expression.hpp"
#include "bake/yaml_file.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The spellings a declaration may use for `type`. A new encoding needs an entry here, a case in
// `PackedField::Write` and a mention in the error text of `PackedField::Parse`.
constexpr std::pair<const char*, PackedType> kTypeNames[] = {
    {"varint", PackedType::Varint},   {"signed", PackedType::Signed}, {"bool", PackedType::Bool},
    {"string", PackedType::String},   {"float", PackedType::Float},   {"ints", PackedType::Ints},
    {"strings", PackedType::Strings}, {"points", PackedType::Points}, {"big", PackedType::Big},
};

// Accepts the text only when the number uses up all of it: `1e3` gives 1000, while `12x`, an empty
// text or a number too large for a double gives none. `std::from_chars` ignores the locale, so the
// decimal sign is a point on every machine.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads one value of a field; every fault is a BakeError at the value's line.
class ValueReader {
 public:
  ValueReader(const PackedField& field, const fs::path& file, const CurveVariables* curve)
      : _field(field), _file(file), _curve(curve) {}

  // Being `[[noreturn]]`, it lets the readers below end on a call to it without returning a value.
  [[noreturn]] void Fail(const YAML::Node& node, const std::string& why) const {
    throw BakeError(_file, YamlLine(node), fmt::format("field '{}': {}", _field.name, why));
  }

  std::string Scalar(const YAML::Node& node, const char* expected) const {
    if (!node.IsScalar()) Fail(node, fmt::format("expects {}", expected));
    return node.Scalar();
  }

  // A number as written, a name of the field, or (in a curve) an expression of the curve's variables.
  double Number(const YAML::Node& node, const char* expected) const {
    const std::string text = Scalar(node, expected);
    // Names come first, so a name wins even over a text that would also parse as a number. With
    // `OnlyBoss` declared as 1, the text `OnlyBoss` gives 1.
    if (const auto named = _field.names.find(text); named != _field.names.end()) return named->second;
    if (const auto value = ParseDouble(text)) return *value;
    if (_curve) {
      try {
        return CurveExpression(text).Evaluate(*_curve);
      } catch (const std::invalid_argument& error) {
        // The evaluator knows neither file nor line, so its fault is raised again with both.
        Fail(node, error.what());
      }
    }
    if (!_field.names.empty()) {
      std::string known;
      for (const auto& [name, value] : _field.names) known += (known.empty() ? "" : ", ") + name;
      Fail(node, fmt::format("'{}' is not {} (or one of {})", text, expected, known));
    }
    Fail(node, fmt::format("'{}' is not {}", text, expected));
  }

  // Both bounds are inclusive: with a `min` of 1, the value 1 passes and 0 is refused. A bound
  // that was not declared is not tested.
  void CheckRange(const YAML::Node& node, double value) const {
    if (_field.min && value < *_field.min)
      Fail(node, fmt::format("{} is below the least allowed, {}", value, *_field.min));
    if (_field.max && value > *_field.max)
      Fail(node, fmt::format("{} is above the most allowed, {}", value, *_field.max));
  }

  std::int32_t Whole(const YAML::Node& node, bool negativeAllowed) const {
    double value = Number(node, "a whole number");
    // A curve's values are rounded to the nearest whole number; a written one must be whole already.
    if (_curve) value = std::round(value);
    // NaN differs from its own floor and is refused here; an infinity passes this test and is
    // stopped by the limits below. In a curve 2.5 has become 3 by now, as `std::round` takes
    // halves away from zero.
    if (value != std::floor(value)) Fail(node, fmt::format("{} is not a whole number", value));
    const double least = negativeAllowed ? std::numeric_limits<std::int32_t>::min() : 0;
    // A double holds each 32-bit integer exactly, so the comparison is exact. It must precede the
    // cast at the end, which is undefined for a value out of range.
    if (value < least || value > std::numeric_limits<std::int32_t>::max()) {
      Fail(node, negativeAllowed
                     ? fmt::format("{} does not fit 32 bits", value)
                     : fmt::format("{} is not a whole number from 0 (type 'signed' allows negatives)", value));
    }
    // The range applies to the rounded value: in a curve with a `max` of 10, 10.4 passes as 10.
    CheckRange(node, value);
    // Zero and negative multiples pass too: with `multipleOf` 4, the values 0, 8 and -4 are
    // accepted, and 6 leaves 2 and is refused.
    if (_field.multipleOf && std::fmod(value, *_field.multipleOf) != 0) {
      Fail(node, fmt::format("{} is not a multiple of {}, as its reader needs", value, *_field.multipleOf));
    }
    return static_cast<std::int32_t>(value);
  }

  float Real(const YAML::Node& node) const {
    const double value = Number(node, "a number");
    // Tested while still a double, because narrowing a value beyond the float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
      Fail(node, fmt::format("{} does not fit a single-precision real", value));
    }
    CheckRange(node, value);
    return static_cast<float>(value);
  }

  bool Boolean(const YAML::Node& node) const {
    const std::string text = Scalar(node, "true or false");
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    // Only a curve row takes other numbers here, with anything but zero as true. The text `2` is
    // thus true in a curve row and refused in a row written by hand.
    if (_curve) return Number(node, "true or false") != 0;
    Fail(node, fmt::format("'{}' is not true or false", text));
  }

  std::string Text(const YAML::Node& node) const {
    // A key with nothing after it is null in YAML, unlike a quoted empty text. It is caught before
    // `Scalar` so that the message can tell the designer what to write.
    if (node.IsNull()) Fail(node, "has no value (write \"\" for an empty text)");
    std::string text = Scalar(node, "a text");
    if (_curve) {
      for (const auto& [name, value] : *_curve) {
        // At level 5, `boss_{level}` becomes `boss_5`. Each search starts again from the front,
        // and it ends because a formatted number never contains a brace. In a row written by hand,
        // braces stay as they are.
        const std::string token = "{" + name + "}";
        const std::string replacement = fmt::format("{}", value);
        for (std::size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), replacement);
      }
    }
    return text;
  }

  std::string Big(const YAML::Node& node) const {
    const std::string text = Scalar(node, "a large amount such as 1.5K");
    double value = 0;
    // An amount that already parses is kept as the designer wrote it, even in a curve row; only a
    // computed one is formatted anew.
    std::string written = text;
    if (const auto parsed = PackedField::ParseBigNumber(text)) {
      value = *parsed;
    } else if (_curve) {
      value = Number(node, "a large amount");
      written = PackedField::FormatBigNumber(value);
    } else {
      Fail(node, fmt::format("'{}' is not a large amount such as 250, 1.5K or 12AB", text));
    }
    CheckRange(node, value);
    return written;
  }

  // Returns the caller's own node, so the result lives no longer than the argument. An empty list
  // passes unless `minItems` is above 0.
  const YAML::Node& List(const YAML::Node& node) const {
    if (!node.IsSequence()) Fail(node, "expects a list");
    if (node.size() < _field.minItems) {
      Fail(node, fmt::format("has {} element{}, and its reader needs at least {}", node.size(),
                             node.size() == 1 ? "" : "s", _field.minItems));
    }
    return node;
  }

 private:
  // Borrowed, not copied: a reader must not outlive the field, the file path or the curve it was
  // made with.
  const PackedField& _field;
  const fs::path& _file;
  const CurveVariables* _curve;
};

}  // namespace

std::optional<PackedType> PackedField::TypeNamed(const std::string& name) {
  for (const auto& [known, type] : kTypeNames) {
    if (name == known) return type;
  }
  return std::nullopt;
}

// Refuses unknown settings, so that a misspelt `min` cannot silently drop a rule.
PackedField PackedField::Parse(const YAML::Node& declaration, const fs::path& file) {
  const int line = YamlLine(declaration);
  if (!declaration.IsMap()) throw BakeError(file, line, "a field is a map such as {name: hp, type: big}");
  PackedField field;
  for (const auto& entry : declaration) {
    const auto key = entry.first.Scalar();
    const auto& value = entry.second;
    try {
      if (key == "name") {
        field.name = value.as<std::string>();
      } else if (key == "type") {
        const auto type = TypeNamed(value.as<std::string>());
        if (!type) {
          throw BakeError(file, YamlLine(value),
                          fmt::format("no field type '{}' (there are varint, signed, bool, string, float, ints, "
                                      "strings, points and big)",
                                      value.Scalar()));
        }
        field.type = *type;
      } else if (key == "min") {
        field.min = value.as<double>();
      } else if (key == "max") {
        field.max = value.as<double>();
      } else if (key == "multipleOf") {
        field.multipleOf = value.as<std::int32_t>();
        // With 0, `std::fmod` in `Whole` would give NaN, which compares unequal to 0, and so every
        // value would be refused.
        if (*field.multipleOf < 1) throw BakeError(file, YamlLine(entry.first), "multipleOf must be 1 or more");
      } else if (key == "minItems") {
        field.minItems = value.as<std::size_t>();
      } else if (key == "default") {
        field.fallback = value;
      } else if (key == "unique") {
        field.unique = value.as<bool>();
      } else if (key == "ref") {
        field.ref = value.as<std::string>();
      } else if (key == "names") {
        for (const auto& name : value) field.names[name.first.Scalar()] = name.second.as<std::int32_t>();
      } else {
        throw BakeError(file, YamlLine(entry.first), fmt::format("a field has no setting '{}'", key));
      }
    } catch (const YAML::Exception& error) {
      throw YamlError(file, error);
    }
  }
  if (field.name.empty()) throw BakeError(file, line, "a field needs a name");
  // `type` starts out as `Varint`, so the field itself cannot show that the setting was left out;
  // the declaration has to be asked.
  if (!declaration["type"]) throw BakeError(file, line, fmt::format("field '{}' needs a type", field.name));
  return field;
}

// Reads and checks the whole value before appending anything, so a refused list element leaves no
// half-written list in the record.
void PackedField::Write(stelvane::ConfigRecordWriter& record, const YAML::Node& value, const fs::path& file,
                        const CurveVariables* curve) const {
  const ValueReader reader(*this, file, curve);
  switch (type) {
    case PackedType::Varint:
    case PackedType::Signed:
      // Both encodings go through the same writer call; the type only decides whether negatives
      // are refused.
      record.Int(reader.Whole(value, type == PackedType::Signed));
      return;
    case PackedType::Bool:
      record.Bool(reader.Boolean(value));
      return;
    case PackedType::String:
      record.String(reader.Text(value));
      return;
    case PackedType::Float:
      record.Float(reader.Real(value));
      return;
    case PackedType::Big:
      record.BigNumber(reader.Big(value));
      return;
    case PackedType::Ints: {
      std::vector<std::int32_t> values;
      // Elements may be negative unless `min` forbids it. The range and `multipleOf` hold for each
      // element, not for the list's length.
      for (const auto& element : reader.List(value)) values.push_back(reader.Whole(element, true));
      record.IntArray(values);
      return;
    }
    case PackedType::Strings: {
      std::vector<std::string> values;
      for (const auto& element : reader.List(value)) values.push_back(reader.Text(element));
      record.StringArray(values);
      return;
    }
    case PackedType::Points: {
      std::vector<float> values;
      for (const auto& point : reader.List(value)) {
        if (!point.IsSequence() || point.size() != 2) reader.Fail(point, "a point is a pair [x, y]");
        values.push_back(reader.Real(point[0]));
        values.push_back(reader.Real(point[1]));
      }
      // The count is of points, not of reals: `[[0, 1], [2, 3]]` is written as 2 and then the four
      // reals 0, 1, 2, 3.
      record.Int(static_cast<std::int32_t>(values.size() / 2));
      for (const float v : values) record.Float(v);
      return;
    }
  }
}

double PackedField::NumberOf(const YAML::Node& value, const fs::path& file, const CurveVariables* curve) const {
  const ValueReader reader(*this, file, curve);
  // Reads back the very text that `Write` would append, so a computed amount carries the same
  // rounding to four decimals.
  if (type == PackedType::Big) return *ParseBigNumber(reader.Big(value));
  return reader.Number(value, "a number");
}

std::vector<double> PackedField::NumbersOf(const YAML::Node& list, const fs::path& file,
                                           const CurveVariables* curve) const {
  const ValueReader reader(*this, file, curve);
  std::vector<double> values;
  for (const auto& element : reader.List(list)) values.push_back(reader.Number(element, "a number"));
  return values;
}

// Checks the shape itself before handing the text to `ParseNumber`: an optional minus, digits, an
// optional point with digits, then nothing or a known suffix. So `.5`, `5.` and `+5` give none.
std::optional<double> PackedField::ParseBigNumber(const std::string& text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  const std::size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == digits) return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    // Steps over the point and marks where the fraction starts; if no digit follows, `at` stays
    // there.
    const std::size_t fraction = ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == fraction) return std::nullopt;
  }
  const std::string suffix = text.substr(at);
  if (!suffix.empty() && !stelvane::BigNumberUtils::SuffixIndex(suffix)) return std::nullopt;
  return stelvane::BigNumberUtils::ParseNumber(text);
}

std::string PackedField::FormatBigNumber(double value) {
  const auto& suffixes = stelvane::BigNumberUtils::Suffixes();
  std::size_t index = 0;
  double mantissa = value;
  // The second condition keeps `index` within the suffix list; once the last suffix is reached,
  // the mantissa simply grows. 1234567 is divided twice, to 1.234567, and is written as 1.2346
  // with the third suffix.
  while (std::fabs(mantissa) >= 1000 && index + 1 < suffixes.size()) {
    mantissa /= 1000;
    ++index;
  }
  std::string text = fmt::format("{:.4f}", mantissa);
  while (text.back() == '0') text.pop_back();
  // The fixed four decimals guarantee a point, which stops the trimming of zeros: 100 goes from
  // `100.0000` to `100.` and then to `100`, keeping its own zeros.
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 rounds to `-0.0000` and would otherwise keep its sign.
  if (text == "-0") text = "0";
  return text + std::string(suffixes[index]);
}

}  // namespace bake
