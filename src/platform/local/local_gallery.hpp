#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/gallery.hpp"
#include "platform/local/deferred_calls.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {

/// The gallery as folders: an album is a folder in the user's videos folder, and picking an image takes the
/// next file of that kind dropped on the game's window.
class LocalGallery final : public Gallery {
 public:
  LocalGallery(engine::Log& log, std::filesystem::path videosFolder);

  /// A gallery that fails refuses saves and picks.
  void SetWorking(bool working) { _working = working; }
  bool Picking() const { return static_cast<bool>(_pick); }
  /// Answers what is due; `droppedFiles` are the files dropped on the window this frame.
  void Update(double seconds, std::span<const std::string> droppedFiles);

  void SaveVideo(const std::filesystem::path& file, const std::string& album, const std::string& fileName,
                 std::function<void(bool, const std::filesystem::path&)> done) override;
  void PickImage(const std::string& title, const std::string& mimeFilter,
                 std::function<void(std::optional<std::filesystem::path>)> done) override;

 private:
  /// Copies the file; the saved path, or none with the reason in the log.
  std::optional<std::filesystem::path> Copy(const std::filesystem::path& file, const std::string& album,
                                            const std::string& fileName);

  engine::Log& _log;
  std::filesystem::path _videos;
  DeferredCalls _calls;
  bool _working = true;
  std::function<void(std::optional<std::filesystem::path>)> _pick;
  std::string _pickFilter;
};

/// Whether a file's name suits a MIME filter such as "image/*" or "image/png" (by its extension).
bool MatchesMimeFilter(const std::filesystem::path& file, const std::string& filter);

}  // namespace stelvane::platform
