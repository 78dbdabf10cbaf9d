/*
 * Wraps the POSIX file calls so that failures come back as values and not as exceptions. Write
 * fills a temporary beside the target, syncs it, renames it into place and then syncs the folder;
 * each step relies on the one before. The helpers turn errno into an error code at the point of
 * failure.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace engine {

namespace {

// Call this straight after the failed call, since any later one may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Syncing the folder makes a rename or a new entry in it durable, not just the file's bytes.
std::error_code SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  ::close(fd);
  return error;
}

std::error_code WriteAllTo(int fd, std::string_view bytes) {
  // One write may take only part of the bytes, so the loop drops what was taken and goes on with
  // the rest. A signal that interrupts the call is no failure.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// A name beside the target that no other writer picks: two writers of one file (or two programs) must never
// share a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path, int attempt) {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(ticks) + "-" + std::to_string(attempt);
  return temporary;
}

}  // namespace

bool Files::IsDirectory(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::error_code Files::CreateDirectories(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error && IsDirectory(path)) return {};  // made by someone else meanwhile
  // A success report alone is not enough: something other than a folder may hold the name.
  if (!error && !IsDirectory(path)) return std::make_error_code(std::errc::not_a_directory);
  return error;
}

bool Files::FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path, std::error_code* error) {
  const auto fail = [&]() -> std::optional<std::string> {
    if (error) *error = LastError();
    return std::nullopt;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail();
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // close may change errno, so the read error is put back before fail turns it into the
      // result.
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return fail();
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (error) error->clear();
  return bytes;
}

std::error_code Files::Write(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    temporary = TemporaryBeside(path, attempt);
    // O_EXCL refuses a name that exists, so a clash shows as EEXIST and the next attempt number
    // gives a new name. Any other error ends the search at once.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return LastError();
  }
  if (fd < 0) return std::make_error_code(std::errc::file_exists);

  std::error_code error = WriteAllTo(fd, bytes);
  // The bytes must reach the disk before the rename, or a power loss could leave the final name on
  // incomplete content.
  if (!error && ::fsync(fd) != 0) error = LastError();
  // The descriptor is closed even after an error, but the first error is the one reported.
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // An error from here means that the new content already has its name, but the name may not
  // survive a power loss.
  return SyncFolder(path.parent_path());
}

std::error_code Files::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

std::error_code Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  std::error_code error = SyncFolder(to.parent_path());
  // A move between folders changes both, so the old one is synced too.
  if (!error && from.parent_path() != to.parent_path()) error = SyncFolder(from.parent_path());
  return error;
}

}  // namespace engine
