#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace stelvane {

/// Reads forward through a slice of bytes and never past its end: a read that would go beyond throws
/// ConfigReadError, so a record's parser cannot stray into the next record.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : _bytes(bytes) {}
  explicit ByteReader(std::string_view bytes)
      : _bytes(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()) {}

  std::uint8_t ReadByte();
  /// `count` bytes as they are.
  std::span<const std::byte> ReadBytes(std::size_t count);

  std::size_t Position() const { return _position; }
  std::size_t Size() const { return _bytes.size(); }
  std::size_t Remaining() const { return _bytes.size() - _position; }
  bool AtEnd() const { return _position >= _bytes.size(); }
  /// A reader over the next `length` bytes alone; this reader moves past them.
  ByteReader Slice(std::size_t length);

 private:
  std::span<const std::byte> _bytes;
  std::size_t _position = 0;
};

}  // namespace stelvane
