/*
 * Gives the video player files and names it cannot play and checks how it reports them. A failure
 * must not surface inside Play or Prepare but on a later Update, once, with the same message in
 * the callback, in Error and in the log. Further tests check that a failed player can be given
 * another file and that a name is taken literally.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/video/video_fixture.hpp"
#include "engine/video/video_player.hpp"

namespace engine {
namespace {

using testing::VideoClips;
using testing::Watched;

struct BadFile {
  const char* name;
  // A pointer to the function, not a path, so the clip is requested when its test runs rather than
  // when the table is built.
  std::string (VideoClips::*make)();
  const char* reason;  // a part of the message
};

// GoogleTest finds this through the argument's type and shows the name instead of the struct's raw
// bytes. It must stay in the namespace of BadFile to be found.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class VideoPlayerErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(VideoPlayerErrors, AreReportedOnTheNextUpdateWithAMessage) {
  const std::string path = (VideoClips::Get().*GetParam().make)();
  Watched watched(path);
  std::vector<std::string> logged;
  watched.log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) logged.emplace_back(line);
  });
  watched.player.Play();
  EXPECT_TRUE(watched.errors.empty()) << "reported inside the call that asked";

  // A file cut short may only fail once playback reaches the damage.
  for (int i = 0; i < 120 && watched.errors.empty(); ++i) watched.player.Update(1.0 / 30);
  ASSERT_EQ(watched.errors.size(), 1u);
  EXPECT_NE(watched.errors[0].find(path), std::string::npos) << watched.errors[0];
  EXPECT_NE(watched.errors[0].find(GetParam().reason), std::string::npos) << watched.errors[0];
  EXPECT_EQ(watched.player.Error(), watched.errors[0]);
  // Comparing the whole lists also catches a failure logged twice or in other words.
  EXPECT_EQ(logged, watched.errors);
  EXPECT_TRUE(watched.player.HasFailed());
  EXPECT_FALSE(watched.player.IsPlaying());
  // Stopping on an error must not look like reaching the end, or a caller would carry on as if the
  // video had been shown.
  EXPECT_EQ(watched.finished, 0);

  for (int i = 0; i < 5; ++i) watched.player.Update(1.0 / 30);
  EXPECT_EQ(watched.errors.size(), 1u) << "one failure, one report";
}

// The last argument turns each name into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, VideoPlayerErrors,
                         ::testing::Values(BadFile{"Missing", &VideoClips::Missing, "No such file"},
                                           BadFile{"NotAVideo", &VideoClips::NotVideo, "Invalid data"},
                                           BadFile{"IndexCutOff", &VideoClips::Truncated, "Invalid data"},
                                           BadFile{"DataCutOff", &VideoClips::TruncatedData, "cannot"},
                                           BadFile{"SoundOnly", &VideoClips::SoundOnly, "no video stream"},
                                           BadFile{"FullChroma", &VideoClips::Yuv444, "yuv444p"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoPlayer, WithoutAFileReportsAnErrorAndCanTryAgain) {
  Watched watched("");
  watched.player.Prepare();
  EXPECT_TRUE(watched.errors.empty());
  // No time has to pass: an update of zero seconds delivers the waiting report.
  watched.player.Update(0);
  ASSERT_EQ(watched.errors.size(), 1u);
  EXPECT_NE(watched.errors[0].find("no file"), std::string::npos);

  // A failed player prepares again once it has a file.
  watched.player.Open("file://" + VideoClips::Get().Red());
  watched.player.Prepare();
  watched.player.Update(0);
  EXPECT_EQ(watched.prepared, 1);
  EXPECT_FALSE(watched.player.HasFailed());
  EXPECT_TRUE(watched.player.Error().empty());
}

TEST(VideoPlayer, TakesANameAsAFileNeverAsAnotherProtocol) {
  // A name that the media library would otherwise read as a protocol of its own.
  Watched watched("concat:" + VideoClips::Get().Red() + "|" + VideoClips::Get().Red());
  watched.player.Prepare();
  watched.player.Update(0);
  EXPECT_EQ(watched.prepared, 0);
  ASSERT_EQ(watched.errors.size(), 1u);
  // FFmpeg's concat protocol would join the two clips and play them. Read as one long file name,
  // the text matches nothing on disk, so a missing file is the expected answer.
  EXPECT_NE(watched.errors[0].find("No such file"), std::string::npos) << watched.errors[0];
}

}  // namespace
}  // namespace engine
