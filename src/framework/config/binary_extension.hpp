#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/byte_reader.hpp"

namespace stelvane {

/// The field readers that every packed table shares. Integers are little-endian base-128 varints, lowest
/// group first, bit 7 of a byte meaning another follows; negative numbers take the full width. Texts are
/// a byte count and UTF-8 bytes; reals are 4-byte little-endian IEEE 754 values.
class BinaryExtension {
 public:
  static constexpr const char* kInvalidVarint = "7 bit encoded int is invalid.";

  /// At most 5 bytes; a fifth byte with bit 7 set throws ConfigReadError.
  static std::int32_t Read7BitEncodedInt32(ByteReader& reader);
  /// At most 10 bytes, the same way.
  static std::int64_t Read7BitEncodedInt64(ByteReader& reader);
  /// A count and that many varints; empty for a count of 0, an error for a negative one.
  static std::vector<std::int32_t> ReadIntArray(ByteReader& reader);
  /// True exactly when the varint is 1.
  static bool ReadBool(ByteReader& reader);
  static std::string ReadString(ByteReader& reader);
  static float ReadFloat(ByteReader& reader);
  /// A text with a power-of-1000 suffix, as a double.
  static double ReadBigNumber(ByteReader& reader);
  static std::vector<std::string> ReadStringArray(ByteReader& reader);

  static void Write7BitEncodedInt32(std::vector<std::uint8_t>& out, std::int32_t value);
  static void Write7BitEncodedInt64(std::vector<std::uint8_t>& out, std::int64_t value);
};

}  // namespace stelvane
