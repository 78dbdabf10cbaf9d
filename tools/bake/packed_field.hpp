#pragma once

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stelvane {
class ConfigRecordWriter;
}

namespace bake {

/// The encodings a packed field can have, as the game's readers decode them.
enum class PackedType {
  Varint,   // a whole number from 0
  Signed,   // a whole number that may be negative (five bytes when it is)
  Bool,     // true or false, written as 1 or 0
  String,   // UTF-8 text
  Float,    // a single-precision real
  Ints,     // a list of whole numbers
  Strings,  // a list of texts
  Points,   // a list of [x, y] pairs of reals
  Big,      // a large amount as text with a power-of-1000 suffix, such as 1.5K
};

/// The variables of one generated row of a curve, such as `level`.
using CurveVariables = std::map<std::string, double, std::less<>>;

/// One column of a packed table or one field of a packed file: its name, its encoding and the rules the
/// reader relies on. Writes a YAML value in that encoding, or refuses it with the file and line.
struct PackedField {
  std::string name;
  PackedType type = PackedType::Varint;
  std::optional<double> min;
  std::optional<double> max;
  /// A whole number that the value must be a multiple of, for a reader that takes things in pairs and such.
  std::optional<std::int32_t> multipleOf;
  /// The fewest elements a list must have.
  std::size_t minItems = 0;
  /// Names a designer may write instead of the number (`OnlyBoss` for 1).
  std::map<std::string, std::int32_t> names;
  /// Used when a row leaves the field out; without one, leaving it out is an error.
  std::optional<YAML::Node> fallback;
  /// No two rows may hold the same value, as with a table's id.
  bool unique = false;
  /// The table whose row ids this whole-number column names; 0 names none.
  std::string ref;

  /// A column as a table source declares it: `{name: hp, type: big, min: 1}`.
  static PackedField Parse(const YAML::Node& declaration, const std::filesystem::path& file);
  static std::optional<PackedType> TypeNamed(const std::string& name);

  /// Appends `value` to `record`. With `curve` set, a text where a number belongs is an expression of the
  /// curve's variables, and `{level}` in a text is replaced by the level.
  void Write(stelvane::ConfigRecordWriter& record, const YAML::Node& value, const std::filesystem::path& file,
             const CurveVariables* curve) const;

  /// The number a value stands for, as `Write` reads it (a list gives its elements); refuses as `Write` does.
  double NumberOf(const YAML::Node& value, const std::filesystem::path& file, const CurveVariables* curve) const;
  std::vector<double> NumbersOf(const YAML::Node& list, const std::filesystem::path& file,
                                const CurveVariables* curve) const;

  /// A big-number text in the form the game parses strictly: digits, an optional fraction and a known
  /// suffix. Returns its value, or none.
  static std::optional<double> ParseBigNumber(const std::string& text);
  /// `value` as the shortest big-number text that keeps four significant decimals.
  static std::string FormatBigNumber(double value);
};

}  // namespace bake
