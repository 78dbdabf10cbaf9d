/*
 * Decodes the fields of packed records from a ByteReader and passes integers on to be written as
 * varints. Each read moves the reader on, so fields must be read in the order they were written. A
 * broken varint, a negative count or a field past the end throws ConfigReadError.
 */
#include "framework/config/binary_extension.hpp"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace stelvane {

namespace {

// Rejects a negative count before callers cast it to size_t, where -1 would become an enormous
// length.
std::int32_t ReadCount(ByteReader& reader) {
  const std::int32_t count = BinaryExtension::Read7BitEncodedInt32(reader);
  if (count < 0) throw ConfigReadError(fmt::format("a negative count {}", count));
  return count;
}

}  // namespace

// For the bytes AC 02, the first gives 44 with its top bit set, and the second gives 2 << 7 = 256,
// so the result is 300.
std::int32_t BinaryExtension::Read7BitEncodedInt32(ByteReader& reader) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t byte = reader.ReadByte();
    // In the fifth byte only the low four bits fit; the shift drops the rest.
    result |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(result);
  }
  throw ConfigReadError(kInvalidVarint);
}

std::int64_t BinaryExtension::Read7BitEncodedInt64(ByteReader& reader) {
  std::uint64_t result = 0;
  // The shifts run from 0 to 63, so only the lowest bit of a tenth byte fits.
  for (int shift = 0; shift < 70; shift += 7) {
    const std::uint8_t byte = reader.ReadByte();
    result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int64_t>(result);
  }
  throw ConfigReadError(kInvalidVarint);
}

std::vector<std::int32_t> BinaryExtension::ReadIntArray(ByteReader& reader) {
  const std::int32_t count = ReadCount(reader);
  std::vector<std::int32_t> values;
  // Every element takes at least a byte, so a count beyond the record's end cannot make a huge array.
  values.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), reader.Remaining()));
  // The reserve above does not limit the loop: a count larger than the data ends in the reader's
  // exception here.
  for (std::int32_t i = 0; i < count; ++i) values.push_back(Read7BitEncodedInt32(reader));
  return values;
}

bool BinaryExtension::ReadBool(ByteReader& reader) { return Read7BitEncodedInt32(reader) == 1; }

std::string BinaryExtension::ReadString(ByteReader& reader) {
  const std::int32_t length = ReadCount(reader);
  // The length is checked against the bytes left before any string is allocated.
  const auto bytes = reader.ReadBytes(static_cast<std::size_t>(length));
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

float BinaryExtension::ReadFloat(ByteReader& reader) {
  const auto bytes = reader.ReadBytes(4);
  std::uint32_t bits = 0;
  // Goes from the last byte to the first, so the result does not depend on the machine's byte
  // order: 00 00 80 3F gives 0x3F800000, which is 1.0.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
  return std::bit_cast<float>(bits);
}

double BinaryExtension::ReadBigNumber(ByteReader& reader) { return BigNumberUtils::ParseNumber(ReadString(reader)); }

std::vector<std::string> BinaryExtension::ReadStringArray(ByteReader& reader) {
  const std::int32_t count = ReadCount(reader);
  std::vector<std::string> values;
  values.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), reader.Remaining()));
  for (std::int32_t i = 0; i < count; ++i) values.push_back(ReadString(reader));
  return values;
}

void BinaryExtension::Write7BitEncodedInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  // The cast keeps a negative value at 32 bits. Widened to 64 with its sign, -1 would take ten
  // bytes, and the 32-bit reader gives up after five.
  ConfigRecordWriter::AppendVarint(out, static_cast<std::uint32_t>(value));
}

void BinaryExtension::Write7BitEncodedInt64(std::vector<std::uint8_t>& out, std::int64_t value) {
  ConfigRecordWriter::AppendVarint(out, static_cast<std::uint64_t>(value));
}

}  // namespace stelvane
