/*
 * Names the cache files and writes them whole or not at all.
 */
#include "services/media/video_cache.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <system_error>

#include "framework/utils/encryptor_utils.hpp"
#include "framework/utils/zr_logger.hpp"
#include "services/media/video_info.hpp"

namespace stelvane {

std::string VideoCache::Address(const VideoInfo& info) {
  // Path "boss" and name "intro" give "v/boss/intro", the same address the video system loads by.
  return ZRLogger::FormatOrKeep("v/{0}/{1}", {info.VideoPath, info.VideoName});
}

std::filesystem::path VideoCache::FilePath(const std::filesystem::path& folder, const VideoInfo& info) {
  return folder / (EncryptorUtils::ToMD5(Address(info)) + ".mp4");
}

bool VideoCache::Write(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // A name no other writer has, made by the system, beside the final one so that the rename stays on one disk.
  std::string part = file.string() + ".XXXXXX";
  // Replaces the X's inside `part` itself, so the later rename and remove use the real name.
  const int descriptor = ::mkstemp(part.data());
  if (descriptor < 0) return false;
  const char* data = reinterpret_cast<const char*>(bytes.data());
  std::size_t left = bytes.size();
  bool written = true;
  // One write may take fewer bytes than asked: of 10, 4 may go first, then the other 6.
  while (left > 0) {
    const ssize_t count = ::write(descriptor, data, left);
    if (count <= 0) {
      written = false;
      break;
    }
    data += count;
    left -= static_cast<std::size_t>(count);
  }
  if (::close(descriptor) != 0) written = false;
  if (written) std::filesystem::rename(part, file, error);
  // The rename resets `error`, so an earlier directory error does not count here.
  if (!written || error) {
    std::filesystem::remove(part, error);
    return false;
  }
  return true;
}

}  // namespace stelvane
