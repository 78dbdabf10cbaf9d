/*
 * Wraps OpenSSL's digest, cipher and Base64 calls in functions that share no state. Hashing and
 * encryption throw when the library fails, while decryption and Base64 decoding answer none for
 * input they cannot use. Each cipher call makes a context of its own, whose owner frees it on
 * return and on an exception alike.
 */
#include "framework/utils/crypto.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace stelvane {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("cannot make a cipher context");
  return context;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::array<std::uint8_t, 16> Crypto::Md5(std::string_view bytes) {
  std::array<std::uint8_t, 16> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
    throw std::runtime_error("MD5 digest failed");
  }
  return digest;
}

Crypto::Bytes Crypto::Aes128CbcEncrypt(std::string_view plain, const Block& key, const Block& iv) {
  CipherContext context = NewContext();
  // The padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 bytes
  // become 32.
  Bytes out(plain.size() + 16);
  int written = 0;
  int last = 0;
  // The order init, update, final is required. The || chain stops at the first failure and makes
  // sure written is set before the final step uses it as the offset for the last block.
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
    throw std::runtime_error("AES encryption failed");
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

std::optional<Crypto::Bytes> Crypto::Aes128CbcDecrypt(const Bytes& cipher, const Block& key, const Block& iv) {
  // Padded ciphertext is at least one block long and consists of whole blocks, so other lengths
  // are turned away before a context is made.
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  CipherContext context = NewContext();
  Bytes out(cipher.size() + 16);
  int written = 0;
  int last = 0;
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
      EVP_DecryptUpdate(context.get(), out.data(), &written, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
    // The final step checks the padding, which is where a wrong key or a damaged last block
    // usually shows.
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
  // Four characters for each started group of three bytes, plus one for the closing zero the
  // encoder writes but does not count: 5 bytes need 4 * 2 + 1 = 9, and the text is then cut to 8.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int size =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(size));
  return text;
}

std::optional<Crypto::Bytes> Crypto::Base64Decode(std::string_view text) {
  // The library's block decoder is lenient about padding and counts it as zero bytes, so the text is
  // checked here first and the padding taken off afterwards.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  // At most two '=' count as padding. A third one, or one in the middle, fails the letter check
  // below.
  std::size_t padding = 0;
  while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < clean.size() - padding; ++i) {
    if (!IsBase64Letter(clean[i])) return std::nullopt;
  }
  // Blank text is valid and gives an empty result, which callers can tell from none.
  if (clean.empty()) return Bytes{};
  Bytes out(clean.size() / 4 * 3);
  const int size =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (size < 0) return std::nullopt;
  // The decoder reports three bytes per group, so "TQ==" gives 3, and taking off the 2 for padding
  // leaves 1.
  out.resize(static_cast<std::size_t>(size) - padding);
  return out;
}

}  // namespace stelvane
