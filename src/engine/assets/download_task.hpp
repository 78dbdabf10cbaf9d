#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

/// One transfer of one URL into an open file, hashed on the way. It gives up when the source sends more
/// than `expectedSize`, when no byte arrives for `stallTimeout`, or when `stop` is raised.
struct DownloadTask {
  std::string url;
  int fd = -1;
  std::uint64_t expectedSize = 0;
  std::chrono::milliseconds stallTimeout{15000};
  const std::atomic<bool>* stop = nullptr;
  std::atomic<std::uint64_t>* received = nullptr;

  struct Result {
    std::string error;  // empty on success
    std::uint64_t size = 0;
    std::string sha256;
  };
  /// Blocks until the transfer ends. Success means only that the source delivered without error; the
  /// caller compares size and digest with what it expects.
  Result Run() const;
};

}  // namespace engine
