#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace stelvane::platform {

/// The device's picture and video gallery: save a copy of a video into an album, or let the player pick an
/// image.
class Gallery {
 public:
  virtual ~Gallery() = default;

  /// Copies `file` into `album` as `fileName`; answers once, later, with success and the saved copy's path.
  virtual void SaveVideo(const std::filesystem::path& file, const std::string& album, const std::string& fileName,
                         std::function<void(bool saved, const std::filesystem::path& path)> done) = 0;
  /// Lets the player pick an image; answers with its path, or none. `mimeFilter` is such as "image/*".
  virtual void PickImage(const std::string& title, const std::string& mimeFilter,
                         std::function<void(std::optional<std::filesystem::path>)> done) = 0;
};

}  // namespace stelvane::platform
