/*
 * Checks each read against the bytes left before moving the position, so a read that throws leaves
 * the reader where it was.
 */
#include "framework/config/byte_reader.hpp"

#include <fmt/format.h>

#include "framework/config/config_read_error.hpp"

namespace stelvane {

std::uint8_t ByteReader::ReadByte() {
  if (_position >= _bytes.size()) throw ConfigReadError("a field runs past the end of its record");
  return static_cast<std::uint8_t>(_bytes[_position++]);
}

std::span<const std::byte> ByteReader::ReadBytes(std::size_t count) {
  // Compares with the remainder instead of adding to _position, so a huge count cannot overflow
  // the sum.
  if (count > Remaining()) throw ConfigReadError("a field runs past the end of its record");
  const auto slice = _bytes.subspan(_position, count);
  _position += count;
  // A view into the underlying buffer, valid only while that buffer lives.
  return slice;
}

ByteReader ByteReader::Slice(std::size_t length) {
  if (length > Remaining()) {
    throw ConfigReadError(
        fmt::format("a record of {} bytes at byte {} runs past the end of the table", length, _position));
  }
  return ByteReader(ReadBytes(length));
}

}  // namespace stelvane
