#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/video/video_player.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "media_fixture.hpp"
#include "services/media/managed_video_player.hpp"
#include "services/media/video_cache.hpp"
#include "services/media/video_info.hpp"

namespace stelvane {
namespace {

class VideoSystemTest : public MediaFixture {
 protected:
  /// Videos 101 to 106 of boss 1; the first loops.
  void Table() {
    std::vector<VideoConfig> rows;
    // The fields are the id, the boss, the file name and the loop flag, so video 101 is found
    // under the address v/1/101.mp4 that the tests fill with content.
    for (int id = 101; id <= 106; ++id) rows.push_back({id, "1", std::to_string(id) + ".mp4", id == 101 ? 1 : 0});
    AddVideoTable(rows);
  }
  void Launch() {
    Open();
    // A failed ASSERT leaves only this helper; the calling test records the failure and goes on.
    ASSERT_TRUE(Start(Videos().Initialize()));
  }
  // The id must be in the loaded table, because the result of GetVideo is dereferenced without a
  // check.
  std::filesystem::path CacheFile(int id) { return Videos().CachePath(*Videos().GetVideo(id)); }
  /// Prepares and waits for the answer; the texture, or null.
  const engine::Texture* Prepared(int id) {
    // Kept apart from the texture because a failed preparation answers too, with null. Do not use
    // this helper for a video that is already prepared: such a request gets no answer and the wait
    // would run out.
    bool answered = false;
    const engine::Texture* texture = nullptr;
    Videos().PrepareVideo(id, [&](const engine::Texture* given) {
      answered = true;
      texture = given;
    });
    EXPECT_TRUE(Until([&] { return answered; }));
    return texture;
  }
};

TEST_F(VideoSystemTest, AVideoGoesFromTheServerThroughTheCacheToATextureAndTheGallery) {
  Table();
  const std::string clip = Clip();
  AddRemote("v/1/101.mp4", clip);
  Launch();
  auto& started = Record<VideoDownloadStartSignal>();
  auto& completed = Record<VideoDownloadCompletedSignal>();

  Videos().DownloadVideo(101);
  Videos().DownloadVideo(101);  // while the first is asking for the size
  ASSERT_TRUE(Until([&] { return !completed.empty(); }));
  // A second transfer or a doubled signal would need a moment to show, so a few frames pass before
  // the counts are read.
  Frames(3);
  EXPECT_EQ(server.Hits(), 1);
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(completed[0].Result);
  EXPECT_EQ(completed[0].Message, "");
  EXPECT_EQ(Videos().GetVideo(101)->State, AssetState::Loaded);
  // The state is kept in the saves as well, under a key made of the boss and the file name; a
  // loaded video is stored as 2.
  EXPECT_EQ(Save().LoadInt("video_state_1_101.mp4", 0), 2);
  EXPECT_FLOAT_EQ(Videos().GetVideo(101)->Progress, 1.0f);
  // The cache file is waited for on its own, as it may appear later than the completed signal.
  ASSERT_TRUE(Until([&] { return std::filesystem::exists(CacheFile(101)); }));
  // The whole address is hashed, folder included, so a 101.mp4 in another folder would get a
  // different cache file.
  EXPECT_EQ(CacheFile(101).filename().string(), EncryptorUtils::ToMD5("v/1/101.mp4") + ".mp4");
  EXPECT_EQ(Read(CacheFile(101)), clip);

  const engine::Texture* texture = Prepared(101);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Size(), glm::ivec2(64, 48));
  EXPECT_TRUE(Videos().IsRegistered(101));
  EXPECT_TRUE(Videos().PlayerOf(101)->VideoPlayer().Looping());
  int starts = 0;
  // The comparison adds 1 only when the start hands over the very texture that the preparation
  // gave.
  Videos().PlayVideo(101, [&](const engine::Texture* given) { starts += given == texture; }, nullptr);
  ASSERT_TRUE(Until([&] { return starts == 1; }));

  // The clock takes milliseconds while the gallery's file name carries seconds: 1,700,000,000,000
  // becomes 1700000000. It has to be set before the copy is asked for.
  clock.Set(1'700'000'000'000);
  bool saved = false;
  container.Resolve<RoutineHost>()->Run(Videos().SaveQuorathVideo({101}, [&](bool all) { saved = all; }));
  ASSERT_TRUE(Until([&] { return !gallery.pending.empty(); }));
  // The request stays in pending until the test answers it; the routine then gets two frames to
  // report its result.
  gallery.Answer();
  Frames(2);
  EXPECT_TRUE(saved);
  ASSERT_EQ(gallery.requests.size(), 1u);
  EXPECT_EQ(gallery.requests[0].album, "Stelvane");
  EXPECT_EQ(gallery.requests[0].fileName, "101_1700000000.mp4");
  EXPECT_EQ(Read(gallery.folder / "Stelvane" / "101_1700000000.mp4"), clip);
  EXPECT_EQ(server.Hits(), 1);  // the copy came from the cache
}

TEST_F(VideoSystemTest, AtMostFourDownloadsRunAtOnce) {
  Table();
  for (int id = 101; id <= 106; ++id) {
    const std::string address = "v/1/" + std::to_string(id) + ".mp4";
    AddRemote(address, std::string(4096, static_cast<char>(id)));
    // The same bytes are put again with a transfer that stops halfway, so no download can finish
    // before Release and the running ones pile up to the limit. Each file is filled with its own
    // byte value.
    server.Put(address, std::string(4096, static_cast<char>(id)), engine::TestServer::Pace::HoldHalf);
  }
  Launch();
  auto& started = Record<VideoDownloadStartSignal>();
  auto& completed = Record<VideoDownloadCompletedSignal>();
  for (int id = 101; id <= 106; ++id) Videos().DownloadVideo(id);
  Frames(30);
  // Six were asked for and four have started; the other two send no start signal until a place is
  // free.
  EXPECT_EQ(started.size(), 4u);
  EXPECT_EQ(Videos().RunningDownloads(), 4u);
  EXPECT_TRUE(completed.empty());
  server.Release();
  ASSERT_TRUE(Until([&] { return completed.size() == 6; }));
  EXPECT_EQ(started.size(), 6u);
  for (const auto& signal : completed) EXPECT_TRUE(signal.Result) << signal.VideoId;
}

TEST_F(VideoSystemTest, AFailedDownloadIsReportedAndTheNextRequestTriesAgain) {
  Table();
  AddUnserved("v/1/102.mp4", "bytes the server does not have");
  Launch();
  auto& started = Record<VideoDownloadStartSignal>();
  auto& completed = Record<VideoDownloadCompletedSignal>();
  Videos().DownloadVideo(102);
  ASSERT_TRUE(Until([&] { return completed.size() == 1; }));
  EXPECT_FALSE(completed[0].Result);
  EXPECT_FALSE(completed[0].Message.empty());
  // The state returns to None and the video counts as not downloading, so the request below starts
  // from the beginning: two starts and two completions in all.
  EXPECT_EQ(Videos().GetVideo(102)->State, AssetState::None);
  EXPECT_FALSE(Videos().IsDownloading(102));
  Videos().DownloadVideo(102);
  ASSERT_TRUE(Until([&] { return completed.size() == 2; }));
  EXPECT_EQ(started.size(), 2u);

  Videos().DownloadVideo(999);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - Video ID '999' not found in VideoManager data."));
}

TEST_F(VideoSystemTest, ALoadedVideoIsNotDownloadedAgainEvenWithoutItsCacheFile) {
  Table();
  AddRemote("v/1/103.mp4", Clip());
  Launch();
  // Marks the video as loaded without any transfer, so from here on the state says loaded while
  // the cache holds no file.
  Videos().CompleteDownloadState(103);
  EXPECT_FALSE(std::filesystem::exists(CacheFile(103)));
  Videos().DownloadVideo(103);
  Frames(10);
  EXPECT_EQ(server.Hits(), 0);
  // A player rebuilds the file from the catalogue when it needs it.
  EXPECT_NE(Prepared(103), nullptr);
  EXPECT_EQ(Read(CacheFile(103)), Clip());
}

TEST_F(VideoSystemTest, ACacheFileThatWillNotPlayIsWrittenAnewOnce) {
  Table();
  AddLocal("v/1/104.mp4", Clip());
  Launch();
  // The bad file is written after the launch because its path can be worked out only once the
  // table is loaded.
  Write(CacheFile(104), "not a video at all");
  EXPECT_NE(Prepared(104), nullptr);
  EXPECT_EQ(Read(CacheFile(104)), Clip());
  EXPECT_TRUE(Videos().IsRegistered(104));
}

TEST_F(VideoSystemTest, APreparationThatFailsIsReportedAndFreesItsPlayer) {
  Table();
  AddLocal("v/1/105.mp4", "the catalogue itself holds no video here");
  Launch();
  // The catalogue's own copy is bad here, so writing the cache file anew cannot help and the
  // answer has to be null.
  EXPECT_EQ(Prepared(105), nullptr);
  EXPECT_FALSE(Videos().IsRegistered(105));
  EXPECT_FALSE(Videos().IsPreparing(105));
  // The player taken for the attempt is back in the pool.
  EXPECT_EQ(Videos().AvailablePlayers().size(), 1u);
  EXPECT_GE(ErrorCount(), 1u);
}

TEST_F(VideoSystemTest, PlayersArePooledAndIdleExtrasGoAfterThirtySecondsOfGameTime) {
  Table();
  for (int id = 101; id <= 103; ++id) AddLocal("v/1/" + std::to_string(id) + ".mp4", Clip());
  Launch();
  ASSERT_NE(Prepared(101), nullptr);
  ASSERT_NE(Prepared(102), nullptr);
  EXPECT_EQ(Videos().PlayerCount(), 2u);
  // The ids are noted now, since PlayerOf finds a player through the video it holds and both
  // videos are unloaded below.
  const int first = Videos().PlayerOf(101)->InstanceId();
  const int second = Videos().PlayerOf(102)->InstanceId();
  EXPECT_EQ(first, Videos().DefaultVideoPlayerId());
  // The order matters: returned players join the back of the queue and are lent from the front.
  // Video 102 goes first, so the extra player stands ahead of the default one and is the one lent
  // to video 103.
  Videos().StopAndUnloadVideo(102);
  Videos().StopAndUnloadVideo(101);
  EXPECT_EQ(Videos().AvailablePlayers(), (std::deque<int>{second, first}));

  // Lent again within the 30 s, the extra player lives on; idle for 30 s of game time, it goes.
  ASSERT_NE(Prepared(103), nullptr);
  EXPECT_EQ(Videos().PlayerOf(103)->InstanceId(), second);
  Videos().StopAndUnloadVideo(103);
  frameClock.SetTimeScale(0);
  // These 400 frames make 40 s of real time but no game time, so the idle player stays.
  for (int i = 0; i < 400; ++i) MediaFrame(0.1);
  EXPECT_EQ(Videos().PlayerCount(), 2u) << "the countdown counts game time";
  frameClock.SetTimeScale(1);
  // 290 frames bring the idle time to 29 s and the next 15 to 30.5 s, which leaves room for
  // rounding on both sides of the 30 s limit. The default player is not removed.
  for (int i = 0; i < 290; ++i) MediaFrame(0.1);
  EXPECT_EQ(Videos().PlayerCount(), 2u);
  for (int i = 0; i < 15; ++i) MediaFrame(0.1);
  EXPECT_EQ(Videos().PlayerCount(), 1u);
  EXPECT_EQ(Videos().AvailablePlayers(), (std::deque<int>{first}));
}

TEST_F(VideoSystemTest, ASecondRequestJoinsAPreparationAndAStopCancelsIt) {
  Table();
  AddLocal("v/1/101.mp4", Clip());
  AddLocal("v/1/102.mp4", Clip());
  Launch();
  int answers = 0;
  // Only answers with a texture are counted. Both requests get one, while a single player does the
  // work.
  Videos().PrepareVideo(101, [&](const engine::Texture* texture) { answers += texture != nullptr; });
  Videos().PrepareVideo(101, [&](const engine::Texture* texture) { answers += texture != nullptr; });
  ASSERT_TRUE(Until([&] { return Videos().IsRegistered(101); }));
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(Videos().PlayerCount(), 1u);
  Videos().PrepareVideo(101, [&](const engine::Texture*) { ++answers; });  // prepared already: nothing
  Frames(5);
  EXPECT_EQ(answers, 2);

  bool late = false;
  Videos().PrepareVideo(102, [&](const engine::Texture*) { late = true; });
  EXPECT_TRUE(Videos().IsPreparing(102));
  Videos().StopAndUnloadVideo(102);
  // Long enough for a preparation that was not cancelled to answer.
  Frames(60);
  EXPECT_FALSE(late);
  EXPECT_FALSE(Videos().IsRegistered(102));
  EXPECT_EQ(Videos().AvailablePlayers().size(), 1u);
}

TEST_F(VideoSystemTest, AStopAfterThePlayersObjectIsGoneDoesNothing) {
  // The order of a shut-down: the players' objects go first, a screen still showing a video lets go of it later.
  Table();
  AddLocal("v/1/101.mp4", Clip());
  Launch();
  ASSERT_NE(Prepared(101), nullptr);
  ManagedVideoPlayer* player = Videos().PlayerOf(101);
  ASSERT_NE(player, nullptr);
  // Destroy takes effect at the flush, after which the player pointer must not be used; only the
  // id is passed on below.
  scene->Destroy(&player->GetGameObject());
  scene->FlushDestroyed();
  Videos().StopAndUnloadVideo(101);
  EXPECT_FALSE(Videos().IsRegistered(101));
}

TEST_F(VideoSystemTest, PlayingAVideoThatWasNeverPreparedIsAnError) {
  Table();
  Launch();
  Videos().PlayVideo(106, nullptr, nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - Video ID '106' not found in PlayingVideo data."));
  // An unknown id is a warning when preparing, but an error when downloading.
  Videos().PrepareVideo(999, nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[ZR] - Video ID '999' not found in VideoManager data."));
}

TEST_F(VideoSystemTest, AGalleryCopyThatCannotBeMadeEndsWithAFailure) {
  Table();
  AddUnserved("v/1/105.mp4", "never served");
  AddLocal("v/1/106.mp4", Clip());
  Launch();
  // Empty until the routine answers, which tells a reported failure from no answer yet.
  std::optional<bool> saved;
  container.Resolve<RoutineHost>()->Run(Videos().SaveQuorathVideo({105}, [&](bool all) { saved = all; }));
  ASSERT_TRUE(Until([&] { return saved.has_value(); }));
  EXPECT_FALSE(*saved);
  // The copy failed while fetching the video, so the gallery was never asked.
  EXPECT_TRUE(gallery.requests.empty());

  gallery.accept = false;
  // Without the reset, the last wait would be satisfied by the answer of the first half.
  saved.reset();
  container.Resolve<RoutineHost>()->Run(Videos().SaveQuorathVideo({106}, [&](bool all) { saved = all; }));
  ASSERT_TRUE(Until([&] { return !gallery.pending.empty(); }));
  gallery.Answer();
  ASSERT_TRUE(Until([&] { return saved.has_value(); }));
  EXPECT_FALSE(*saved);
}

TEST_F(VideoSystemTest, ADamagedTableIsReportedAndStartUpEnds) {
  ConfigTableWriter table;
  // Both rows carry id 1, and this duplicate is what damages the table.
  table.Add(ConfigRecordWriter().Int(1).String("1").String("a.mp4").Int(0));
  table.Add(ConfigRecordWriter().Int(1).String("1").String("b.mp4").Int(0));
  AddLocal("VideoConfig", table.Text());
  // The launch still requires Initialize to run to its end: the damage is reported through the
  // halt, not by a routine that never finishes.
  Launch();
  EXPECT_EQ(Videos().GetVideo(1), nullptr);
  EXPECT_TRUE(halt.Stopped());
  EXPECT_NE(halt.Message().find("VideoConfig"), std::string::npos) << halt.Message();
}

}  // namespace
}  // namespace stelvane
