/*
 * Turns a file or a piece of text into one shared, read-only block of bytes. `_data` points either
 * into a mapping, which the destructor unmaps, or into the `_owned` vector, and callers cannot
 * tell which. The file loaders report failure as null plus an error text, and an empty file is a
 * success.
 */
#include "engine/assets/asset_bytes.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
std::string Describe(const std::filesystem::path& path, const char* what) {
  // Reads `errno`, so it has to run before a `close` that could overwrite it.
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}
}  // namespace

AssetBytes::~AssetBytes() {
  if (_mapping) munmap(_mapping, _size);
}

std::shared_ptr<const AssetBytes> AssetBytes::Map(const std::filesystem::path& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Describe(path, "cannot open");
    return nullptr;
  }
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a readable file: " + path.string();
    close(fd);
    return nullptr;
  }
  // The constructor is private, which puts it out of reach of `std::make_shared`.
  std::shared_ptr<AssetBytes> bytes(new AssetBytes());
  bytes->_size = static_cast<std::size_t>(info.st_size);
  // `mmap` refuses a length of 0, so an empty file skips it and keeps a null `_data` with size 0.
  if (bytes->_size > 0) {
    void* mapping = mmap(nullptr, bytes->_size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping == MAP_FAILED) {
      error = Describe(path, "cannot map");
      close(fd);
      return nullptr;
    }
    bytes->_mapping = mapping;
    bytes->_data = static_cast<const std::byte*>(mapping);
  }
  close(fd);  // the mapping keeps the file alive
  return bytes;
}

std::shared_ptr<const AssetBytes> AssetBytes::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::error_code code;
  const auto size = std::filesystem::file_size(path, code);
  if (!in || code) {
    error = "cannot read " + path.string();
    return nullptr;
  }
  std::shared_ptr<AssetBytes> bytes(new AssetBytes());
  bytes->_owned.resize(size);
  in.read(reinterpret_cast<char*>(bytes->_owned.data()), static_cast<std::streamsize>(size));
  // A file that shrinks between the size query and the read gives a short count and is refused.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) {
    error = "cannot read all of " + path.string();
    return nullptr;
  }
  bytes->_data = bytes->_owned.data();
  bytes->_size = bytes->_owned.size();
  return bytes;
}

std::shared_ptr<const AssetBytes> AssetBytes::FromText(std::string_view text) {
  std::shared_ptr<AssetBytes> bytes(new AssetBytes());
  bytes->_owned.resize(text.size());
  if (!text.empty()) std::memcpy(bytes->_owned.data(), text.data(), text.size());
  bytes->_data = bytes->_owned.data();
  bytes->_size = bytes->_owned.size();
  return bytes;
}

}  // namespace engine
