#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stelvane {

/// The few published algorithms the game needs, over the system's cryptography library, whose headers stay
/// inside crypto.cpp.
class Crypto {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Block = std::array<std::uint8_t, 16>;

  static std::array<std::uint8_t, 16> Md5(std::string_view bytes);
  /// AES-128-CBC with PKCS#7 padding. Decryption answers none for a wrong key or damaged text.
  static Bytes Aes128CbcEncrypt(std::string_view plain, const Block& key, const Block& iv);
  static std::optional<Bytes> Aes128CbcDecrypt(const Bytes& cipher, const Block& key, const Block& iv);
  static std::string Base64Encode(const Bytes& bytes);
  /// Standard alphabet with padding; white space is skipped. None for anything else.
  static std::optional<Bytes> Base64Decode(std::string_view text);
};

}  // namespace stelvane
