#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class Log;

/// Keeps a second copy of the program off the same saves: two writers of one preferences file would each
/// overwrite what the other saved. The lock is an advisory lock on a file in the data folder, held for as long
/// as this object lives; the system drops it when the process ends, however it ends, so a crash leaves no
/// stale lock behind.
class InstanceLock {
 public:
  /// Takes the lock of `folder`, making the folder when missing. When another holder has it (another process,
  /// or another lock object in this one), logs an error that names the folder and the holder's process, and
  /// gives nothing.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder, Log& log);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  const std::filesystem::path& File() const { return _file; }

 private:
  InstanceLock(int fd, std::filesystem::path file) : _fd(fd), _file(std::move(file)) {}

  int _fd = -1;
  std::filesystem::path _file;
};

}  // namespace engine
