#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/video/video_player.hpp"

namespace engine::testing {

/// Small clips made with the ffmpeg command-line tool, each the first time a test asks for it, in a folder
/// that belongs to this test process and goes with it.
class VideoClips {
 public:
  static VideoClips& Get() {
    static VideoClips clips;
    return clips;
  }

  /// 64x48, 10 frames at 10 a second, a flat pure red.
  std::string Red() { return Make("red.mp4", "color=c=red:s=64x48:r=10:d=1", "-pix_fmt yuv420p"); }
  /// The same in full-range samples.
  std::string RedFullRange() { return Make("red-full.mp4", "color=c=red:s=64x48:r=10:d=1", "-pix_fmt yuvj420p"); }
  /// 96x64, 10 frames at 10 a second, every one different, stored out of order (the decoder holds
  /// frames back, so the last ones need a flush).
  std::string Counting() { return Make("counting.mp4", "testsrc=s=96x64:r=10:d=1", "-pix_fmt yuv420p"); }
  /// 540x960, 60 frames at 30 a second.
  std::string Tall() { return Make("tall.mp4", "testsrc=s=540x960:r=30:d=2", "-pix_fmt yuv420p"); }
  std::string Yuv444() { return Make("yuv444.mp4", "testsrc=s=96x64:r=10:d=1", "-pix_fmt yuv444p"); }
  std::string SoundOnly() { return Make("sound.wav", "sine=d=0.5", ""); }
  /// The index comes last in this file, and is cut off.
  std::string Truncated() { return Cut(Counting(), "truncated.mp4", 0.5); }
  /// The index comes first and is whole; most of the picture data is cut off.
  std::string TruncatedData() {
    return Cut(Make("front.mp4", "testsrc=s=96x64:r=10:d=1", "-pix_fmt yuv420p -movflags +faststart"),
               "truncated-data.mp4", 0.6);
  }
  std::string NotVideo() {
    const std::string path = (_folder / "notes.mp4").string();
    std::ofstream(path) << "These are notes, not a film.\n";
    return path;
  }
  std::string Missing() { return (_folder / "missing.mp4").string(); }

 private:
  VideoClips() : _folder(std::filesystem::temp_directory_path() / ("video-clips-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(_folder);
  }
  ~VideoClips() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }

  std::string Make(const std::string& name, const std::string& source, const std::string& options) {
    const std::string path = (_folder / name).string();
    if (std::filesystem::exists(path)) return path;
    const std::string codec = name.ends_with(".mp4") ? "-c:v libx264 -preset veryfast " : "";
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i '" + source + "' " +
                                codec + options + " '" + path + "'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not make a clip: " << command;
    return path;
  }

  std::string Cut(const std::string& from, const std::string& name, double share) {
    std::ifstream in(from, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string path = (_folder / name).string();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() * share));
    return path;
  }

  std::filesystem::path _folder;
};

/// A player with its notifications written down.
struct Watched {
  Log log;
  SlotTable slots;
  Lifetime owner{slots};
  VideoPlayer player{log};
  int prepared = 0;
  int started = 0;
  int finished = 0;
  std::vector<std::string> errors;

  explicit Watched(const std::string& path, bool deterministic = true) {
    log.SetEnabled(false);
    player.SetDeterministic(deterministic);
    player.OnPrepared().Add(owner.GetHandle(), [this] { ++prepared; });
    player.OnStarted().Add(owner.GetHandle(), [this] { ++started; });
    player.OnFinished().Add(owner.GetHandle(), [this] { ++finished; });
    player.OnError().Add(owner.GetHandle(), [this](const std::string& message) { errors.push_back(message); });
    player.Open(path);
  }
};

/// The mean of one plane of a frame.
inline double PlaneMean(const std::uint8_t* plane, int stride, int width, int height) {
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) sum += plane[y * stride + x];
  }
  return sum / (width * height);
}

}  // namespace engine::testing
