#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A SHA-256 digest built up piece by piece, so a download is hashed as it arrives rather than read again.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Add(const void* data, std::size_t size);
  /// The digest as 64 lowercase hexadecimal digits; the object is spent afterwards.
  std::string FinishHex();

  static std::string OfHex(std::span<const std::byte> data);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
