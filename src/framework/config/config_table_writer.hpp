#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stelvane {

/// Writes one record of a packed table, field by field, in the encodings the game's readers expect. Header
/// only and free of the game, so the content bake can use it.
class ConfigRecordWriter {
 public:
  template <typename Unsigned>
  static void AppendVarint(std::vector<std::uint8_t>& out, Unsigned value) {
    while (value >= 0x80) {
      out.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
  }

  ConfigRecordWriter& Int(std::int32_t value) {
    AppendVarint(_bytes, static_cast<std::uint32_t>(value));
    return *this;
  }
  ConfigRecordWriter& Long(std::int64_t value) {
    AppendVarint(_bytes, static_cast<std::uint64_t>(value));
    return *this;
  }
  ConfigRecordWriter& Bool(bool value) { return Int(value ? 1 : 0); }
  ConfigRecordWriter& Float(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
  }
  ConfigRecordWriter& String(std::string_view text) {
    Int(static_cast<std::int32_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
    return *this;
  }
  /// A large amount as its suffixed text ("1.5K").
  ConfigRecordWriter& BigNumber(std::string_view text) { return String(text); }
  ConfigRecordWriter& IntArray(std::span<const std::int32_t> values) {
    Int(static_cast<std::int32_t>(values.size()));
    for (std::int32_t value : values) Int(value);
    return *this;
  }
  ConfigRecordWriter& StringArray(std::span<const std::string> values) {
    Int(static_cast<std::int32_t>(values.size()));
    for (const std::string& value : values) String(value);
    return *this;
  }
  /// Bytes as they are, for a test that needs a broken field.
  ConfigRecordWriter& Raw(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }

  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

 private:
  std::vector<std::uint8_t> _bytes;
};

/// A whole packed table: records one after another, each its length and its fields.
class ConfigTableWriter {
 public:
  ConfigTableWriter& Add(const ConfigRecordWriter& record) {
    ConfigRecordWriter::AppendVarint(_bytes, static_cast<std::uint32_t>(record.Bytes().size()));
    _bytes.insert(_bytes.end(), record.Bytes().begin(), record.Bytes().end());
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
  std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }

 private:
  std::vector<std::uint8_t> _bytes;
};

}  // namespace stelvane
