#include "engine/storage/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace engine {

namespace {

// The holder writes its process id into the file, so the refusal can say which process to close.
std::string HolderOf(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) return {};
  std::string digits;
  for (char c : *text) {
    if (c < '0' || c > '9') break;
    digits += c;
  }
  return digits;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, Log& log) {
  if (const std::error_code error = Files::CreateDirectories(folder)) {
    log.Error("Cannot make the data folder {}: {}", folder.string(), error.message());
    return std::nullopt;
  }
  std::filesystem::path file = folder / "instance.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    log.Error("Cannot open the lock file {}: {}", file.string(), std::strerror(errno));
    return std::nullopt;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      const std::string holder = HolderOf(file);
      log.Error("Another copy of the program{} is already using the saves in {}. Close it and start again.",
                holder.empty() ? std::string() : " (process " + holder + ")", folder.string());
    } else {
      log.Error("Cannot lock {}: {}", file.string(), std::strerror(error));
    }
    return std::nullopt;
  }
  // Only the holder writes here, and only after it has the lock; a failed write just leaves the report vaguer.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return InstanceLock(fd, std::move(file));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _file(std::move(other._file)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
    _file = std::move(other._file);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  // Closing the descriptor releases the lock. The file stays: removing it would let a third copy lock a fresh
  // file while a second still waits on the old one.
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
