/*
 * Saves videos by copying them into album folders and answers image picks with files dropped on
 * the window. SaveVideo does its copy during the call, while PickImage only stores the callback
 * and filter for Update to match against later drops. One pick is open at a time, and a filled
 * _pick is what marks it. Answers go through the deferred calls, which Update advances after it
 * has looked at the drops.
 */
#include "platform/local/local_gallery.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace stelvane::platform {

namespace {

// The names come from the caller and become parts of a path: each must be one plain name inside the album.
bool PlainName(const std::string& name) {
  // "." and ".." hold no separator, so the character test below would let them through, and ".."
  // would lead out of the folder.
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Keyed by extension, because two of them, jpg and jpeg, share one type.
constexpr std::array<std::pair<const char*, const char*>, 9> kTypes{{{"png", "image/png"},
                                                                     {"jpg", "image/jpeg"},
                                                                     {"jpeg", "image/jpeg"},
                                                                     {"gif", "image/gif"},
                                                                     {"bmp", "image/bmp"},
                                                                     {"webp", "image/webp"},
                                                                     {"mp4", "video/mp4"},
                                                                     {"webm", "video/webm"},
                                                                     {"mov", "video/quicktime"}}};

}  // namespace

bool MatchesMimeFilter(const std::filesystem::path& file, const std::string& filter) {
  if (filter.empty() || filter == "*/*") return true;
  std::string extension = Lower(file.extension().string());
  if (!extension.empty()) extension.erase(0, 1);
  const std::string wanted = Lower(filter);
  for (const auto& [ext, type] : kTypes) {
    if (extension != ext) continue;
    const std::string mime = type;
    if (wanted == mime) return true;
    if (wanted.size() > 2 && wanted.ends_with("/*") && mime.starts_with(wanted.substr(0, wanted.size() - 1)))
      return true;
  }
  return false;
}

LocalGallery::LocalGallery(engine::Log& log, std::filesystem::path videosFolder)
    : _log(log), _videos(std::move(videosFolder)), _calls(log) {}

void LocalGallery::Update(double seconds, std::span<const std::string> droppedFiles) {
  for (const std::string& dropped : droppedFiles) {
    // Files dropped while no pick is open are ignored, and so are those left over once a pick has
    // been answered.
    if (!_pick) break;
    // A file that does not suit leaves the pick open, so a later one in the same drop can still
    // answer it.
    if (!MatchesMimeFilter(dropped, _pickFilter) || !engine::Files::FileExists(dropped)) {
      _log.Info("the dropped file {} is not an image to pick", dropped);
      continue;
    }
    // The pick is closed before its answer is delivered, so one pick gets one file and the
    // callback may open a new pick.
    auto done = std::exchange(_pick, nullptr);
    _calls.After(0, [done = std::move(done), path = std::filesystem::path(dropped)] { done(path); });
  }
  _calls.Advance(seconds);
}

std::optional<std::filesystem::path> LocalGallery::Copy(const std::filesystem::path& file, const std::string& album,
                                                        const std::string& fileName) {
  // Checked before any file is touched. A name starting with a slash would otherwise replace the
  // videos folder when the path is joined.
  if (!PlainName(album) || !PlainName(fileName)) {
    _log.Error("the gallery refuses the album {:?} or file name {:?}", album, fileName);
    return std::nullopt;
  }
  // The whole file is held in memory, and it is read before the folder is made, so an unreadable
  // source leaves no empty album behind.
  const auto bytes = engine::Files::Read(file);
  if (!bytes) {
    _log.Error("the gallery cannot read {}", file.string());
    return std::nullopt;
  }
  const std::filesystem::path folder = _videos / album;
  if (const std::error_code error = engine::Files::CreateDirectories(folder)) {
    _log.Error("the gallery cannot make {}: {}", folder.string(), error.message());
    return std::nullopt;
  }
  const std::filesystem::path target = folder / fileName;
  if (const std::error_code error = engine::Files::Write(target, *bytes)) {
    _log.Error("the gallery cannot write {}: {}", target.string(), error.message());
    return std::nullopt;
  }
  return target;
}

void LocalGallery::SaveVideo(const std::filesystem::path& file, const std::string& album, const std::string& fileName,
                             std::function<void(bool, const std::filesystem::path&)> done) {
  std::optional<std::filesystem::path> saved;
  if (_working) {
    // The source is read during this call and only the answer is deferred. A failed save answers
    // false with an empty path.
    saved = Copy(file, album, fileName);
  } else {
    _log.Warning("the gallery is switched to fail; {} was not saved", fileName);
  }
  _calls.After(0, [done = std::move(done), saved] {
    if (done) done(saved.has_value(), saved.value_or(std::filesystem::path{}));
  });
}

void LocalGallery::PickImage(const std::string& /*title*/, const std::string& mimeFilter,
                             std::function<void(std::optional<std::filesystem::path>)> done) {
  // A pick that was still waiting is given up: only one can be open, as on a phone.
  if (auto earlier = std::exchange(_pick, nullptr)) _calls.After(0, [earlier] { earlier(std::nullopt); });
  if (!_working) {
    _calls.After(0, [done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  _log.Info("drop an image on the window to pick it");
  // An empty callback opens no pick, because an empty _pick means that none is waiting. Switching
  // the gallery to fail later does not close an open one.
  _pick = std::move(done);
  _pickFilter = mimeFilter;
}

}  // namespace stelvane::platform
