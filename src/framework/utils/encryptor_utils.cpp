/*
 * Enciphers and deciphers texts with AES under a key taken from an application resource, and makes
 * hexadecimal digests. AESDecrypt folds its failures into one empty answer, and DecipherSetting
 * builds on it by adding a warning and an empty text to fall back on. AESEncrypt runs the same
 * steps backwards, so both directions must see the same resource bytes and split them through
 * BuildKeyMaterial.
 */
#include "framework/utils/encryptor_utils.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "framework/utils/crypto.hpp"

namespace stelvane {

namespace {

struct KeyMaterial {
  Crypto::Block key{};
  Crypto::Block iv{};
};

/// The resource is read in groups of three bytes: the first of each group feeds the key, the second the
/// initialisation vector. A short resource leaves zero bytes at the end of both.
KeyMaterial BuildKeyMaterial(std::string_view resource) {
  KeyMaterial material;
  // Bytes 0, 3, 6 up to 45 make the key and 1, 4, 7 up to 46 the vector. The third byte of each
  // group is skipped, and anything past the sixteenth group has no effect. Changing this split
  // makes values enciphered earlier unreadable.
  for (std::size_t group = 0; group < 16 && group * 3 < resource.size(); ++group) {
    material.key[group] = static_cast<std::uint8_t>(resource[group * 3]);
    if (group * 3 + 1 < resource.size()) material.iv[group] = static_cast<std::uint8_t>(resource[group * 3 + 1]);
  }
  return material;
}

bool IsUtf8(const Crypto::Bytes& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // The lead byte promises extra more bytes, so a sequence cut off at the end is refused before
    // the loop reads past the buffer.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
      // 0x20AC.
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses codes written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values above the Unicode range.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

EncryptorUtils::EncryptorUtils(ResourceReader reader, std::string keyResource)
    : _reader(std::move(reader)), _keyResource(std::move(keyResource)) {}

std::optional<std::string> EncryptorUtils::AESDecrypt(std::string_view base64) const {
  try {
    const std::optional<Crypto::Bytes> cipher = Crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    // Calling an empty std::function throws, so a missing reader is treated like a missing
    // resource.
    const std::optional<std::string> resource = _reader ? _reader(_keyResource) : std::nullopt;
    if (!resource) return std::nullopt;
    const KeyMaterial material = BuildKeyMaterial(*resource);
    const std::optional<Crypto::Bytes> plain = Crypto::Aes128CbcDecrypt(*cipher, material.key, material.iv);
    // Wrong key material can by chance leave valid padding, and the UTF-8 check catches most of
    // the random bytes that result.
    if (!plain || !IsUtf8(*plain)) return std::nullopt;
    return std::string(plain->begin(), plain->end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string EncryptorUtils::DecipherSetting(std::string_view name, std::string_view base64, engine::Log& log) const {
  // An unset value is a normal case and returns before anything is logged.
  if (base64.empty()) return {};
  std::optional<std::string> plain = AESDecrypt(base64);
  if (!plain) {
    log.Warning("the setting {} cannot be deciphered with the key resource '{}'; the service starts without it", name,
                _keyResource);
    return {};
  }
  return std::move(*plain);
}

std::string EncryptorUtils::AESEncrypt(std::string_view plain) const {
  const std::optional<std::string> resource = _reader ? _reader(_keyResource) : std::nullopt;
  if (!resource) throw std::runtime_error(fmt::format("the key resource '{}' is missing", _keyResource));
  const KeyMaterial material = BuildKeyMaterial(*resource);
  return Crypto::Base64Encode(Crypto::Aes128CbcEncrypt(plain, material.key, material.iv));
}

std::string EncryptorUtils::ToMD5(std::string_view text) {
  std::string hex;
  hex.reserve(32);
  // Two digits per byte with a leading zero, so 0x0a gives "0a" and the text is 32 characters
  // long.
  for (std::uint8_t byte : Crypto::Md5(text)) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace stelvane
