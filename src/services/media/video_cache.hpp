#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace stelvane {

class VideoInfo;

/// The local copies of downloaded videos from which the players read: one file per video address, named by
/// the address's MD5 digest. A file is written whole under a name of its own and then renamed into place, so
/// a reader never finds half a video under the final name.
class VideoCache {
 public:
  static std::string Address(const VideoInfo& info);
  static std::filesystem::path FilePath(const std::filesystem::path& folder, const VideoInfo& info);
  /// False, leaving no file behind, when the bytes cannot be written.
  static bool Write(const std::filesystem::path& file, std::span<const std::byte> bytes);
};

}  // namespace stelvane
