/*
 * Wraps OpenSSL's SHA-256: the constructor starts a digest, Add feeds it any number of pieces, and
 * FinishHex closes it and writes it as text.
 */
#include "engine/assets/sha256.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

struct Sha256::State {
  EVP_MD_CTX* context = nullptr;
};

Sha256::Sha256() : _state(std::make_unique<State>()) {
  _state->context = EVP_MD_CTX_new();
  if (!_state->context || EVP_DigestInit_ex(_state->context, EVP_sha256(), nullptr) != 1) {
    // The destructor does not run when the constructor throws, so the context is freed here;
    // freeing null does nothing.
    EVP_MD_CTX_free(_state->context);
    throw std::runtime_error("SHA-256 is not available");
  }
}

Sha256::~Sha256() { EVP_MD_CTX_free(_state->context); }

void Sha256::Add(const void* data, std::size_t size) {
  if (size > 0) EVP_DigestUpdate(_state->context, data, size);
}

std::string Sha256::FinishHex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(_state->context, digest, &length);
  std::string hex;
  hex.reserve(length * 2);
  // Each byte gives two digits, so 10 becomes "0a" and 32 bytes become 64 characters.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string Sha256::OfHex(std::span<const std::byte> data) {
  Sha256 hash;
  hash.Add(data.data(), data.size());
  return hash.FinishHex();
}

}  // namespace engine
