/*
 * Checks remote assets from request to cache file, against a test server or the baked remote
 * folder. The fixture registers one video as a remote asset; a test puts matching or altered bytes
 * on the server, makes a catalogue and loads the video. A download has to match the manifest's
 * size and digest before it appears in the cache. After a failure the tests also look for
 * half-written files. The server can hold back or stall the second half of a body, which lets a
 * test look at a download under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content_fixture.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "test_server.hpp"

namespace engine {

namespace {
// The standard fixes the sequence mt19937 gives for a seed, so the bytes are the same on each run.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The space in the name cannot stand as it is in a URL, so loads of this address also cover how it
// is put into one.
constexpr const char* kVideo = "Boss/Videos/boss 7.mp4";
}  // namespace

class DownloadTest : public ContentFixture {
 protected:
  // The base class has already set up the folders, and video is filled before the body runs, so
  // the asset can be registered here.
  DownloadTest() : video(RandomBytes(256 * 1024, 7)) { AddRemote(kVideo, video); }

  AssetCatalogueOptions ServerOptions() const {
    auto options = Options();
    options.remoteBaseUrl = server.Url();
    options.stallTimeout = std::chrono::seconds(5);  // held-back bodies must not count as stalls
    return options;
  }

  /// Loads `address` to the end and answers the error, empty on success.
  std::string LoadToEnd(AssetCatalogue& catalogue, const std::string& address, std::string* bytes = nullptr) {
    bool done = false;
    std::string error;
    catalogue.LoadBytes(address, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
      done = true;
      error = result ? "" : result.error;
      if (result && bytes) *bytes = std::string(result.asset->Text());
      // An empty string means success to the callers, so a failure without a message is given one.
      if (!result && error.empty()) error = "failed without a message";
    });
    EXPECT_TRUE(Pump(catalogue, [&] { return done; }));
    return error;
  }

  std::string video;
  TestServer server;
};

TEST_F(DownloadTest, DownloadsFromAServerWithProgressThenServesFromTheCache) {
  server.Put(kVideo, video, TestServer::Pace::HoldHalf);
  auto catalogue = Make(ServerOptions());
  EXPECT_EQ(catalogue->GetLocation(kVideo), AssetLocation::Remote);
  EXPECT_EQ(catalogue->GetDownloadSize(kVideo), video.size());

  std::string got;
  AssetRequest request = catalogue->LoadBytes(kVideo, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
    ASSERT_TRUE(result) << result.error;
    got = std::string(result.asset->Text());
  });
  // The server holds the second half back, so the request must show itself halfway and not finished.
  ASSERT_TRUE(Pump(*catalogue, [&] { return request.Progress() >= 0.5f; }));
  EXPECT_LT(request.Progress(), 1.0f);
  EXPECT_FALSE(request.Done());
  // The unfinished download must not be visible under its final name, or a later run could take
  // half a video for a whole one.
  EXPECT_FALSE(std::filesystem::exists(cache / kVideo));

  server.Release();
  ASSERT_TRUE(Pump(*catalogue, [&] { return request.Done(); }));
  EXPECT_EQ(got, video);
  EXPECT_EQ(ReadFile(cache / kVideo), video);
  EXPECT_EQ(catalogue->GetLocation(kVideo), AssetLocation::Cached);
  EXPECT_EQ(catalogue->GetDownloadSize(kVideo), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(cache / ".partial"));

  const int hits = server.Hits();
  EXPECT_EQ(LoadToEnd(*catalogue, kVideo), "");
  // The second load is answered without asking the server, so the number of hits stays as it was.
  EXPECT_EQ(server.Hits(), hits);

  // A later run finds it on disk, with no server at all.
  auto offline = Options();
  offline.remoteBaseUrl = "http://127.0.0.1:1";
  auto later = Make(offline);
  EXPECT_EQ(later->GetLocation(kVideo), AssetLocation::Cached);
  EXPECT_EQ(later->GetDownloadSize(kVideo), 0u);
  std::string again;
  EXPECT_EQ(LoadToEnd(*later, kVideo, &again), "");
  EXPECT_EQ(again, video);
}

// The three requests are made before any Update. All callbacks get the result, but the server sees
// a single hit.
TEST_F(DownloadTest, RequestsForOneAddressShareOneDownload) {
  server.Put(kVideo, video);
  auto catalogue = Make(ServerOptions());
  int arrived = 0;
  for (int i = 0; i < 3; ++i) {
    catalogue->LoadBytes(kVideo, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
      EXPECT_TRUE(result) << result.error;
      ++arrived;
    });
  }
  ASSERT_TRUE(Pump(*catalogue, [&] { return arrived == 3; }));
  EXPECT_EQ(server.Hits(), 1);
}

TEST_F(DownloadTest, AtMostFourDownloadsRunAtOnce) {
  std::vector<std::string> addresses;
  for (int i = 0; i < 6; ++i) {
    addresses.push_back("Boss/Pictures/" + std::to_string(i) + ".png");
    const std::string bytes = RandomBytes(4096, static_cast<unsigned>(i));
    AddRemote(addresses.back(), bytes);
    server.Put(addresses.back(), bytes, TestServer::Pace::HoldHalf);
  }
  auto catalogue = Make(ServerOptions());
  int arrived = 0;
  for (const auto& address : addresses) {
    catalogue->LoadBytes(address, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
      EXPECT_TRUE(result) << result.error;
      ++arrived;
    });
  }
  ASSERT_TRUE(Pump(*catalogue, [&] { return server.Hits() >= 4; }));
  // The condition never holds, so this runs frames for the full 200 ms and gives a fifth download
  // the time to show itself. The held bodies keep the first four from finishing and making room.
  Pump(*catalogue, [] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(server.Hits(), 4);
  EXPECT_EQ(arrived, 0);
  server.Release();
  ASSERT_TRUE(Pump(*catalogue, [&] { return arrived == 6; }));
  EXPECT_EQ(server.Hits(), 6);
}

TEST_F(DownloadTest, ABadDownloadFailsAndLeavesNothingInTheCache) {
  std::string altered = video;
  // One changed byte leaves the size as it was, so only the digest can tell.
  altered[1000] ^= 0x5a;
  struct Case {
    const char* name;
    std::optional<std::string> served;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"altered", altered, "SHA-256"},
      {"truncated", video.substr(0, video.size() - 10), "truncated"},
      {"too long", video + "extra", "more than"},
      {"missing", std::nullopt, "404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.served) {
      server.Put(kVideo, *c.served);
    } else {
      server.Remove(kVideo);
    }
    // A new catalogue for each case, so that no result or error is carried over from the one
    // before.
    auto catalogue = Make(ServerOptions());
    const std::string error = LoadToEnd(*catalogue, kVideo);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(CacheLacks(kVideo));
    // A failed download changes nothing for the next try: the asset is still remote and its full
    // size is still to be fetched.
    EXPECT_EQ(catalogue->GetLocation(kVideo), AssetLocation::Remote);
    EXPECT_EQ(catalogue->GetDownloadSize(kVideo), video.size());
  }
}

TEST_F(DownloadTest, ADeadServerFails) {
  std::string deadUrl;
  {
    // The server ends with this scope, which leaves a well-formed URL that no longer has it behind
    // it.
    TestServer gone;
    deadUrl = gone.Url();
  }
  auto options = Options();
  options.remoteBaseUrl = deadUrl;
  auto catalogue = Make(options);
  EXPECT_NE(LoadToEnd(*catalogue, kVideo), "");
  EXPECT_TRUE(CacheLacks(kVideo));
}

TEST_F(DownloadTest, AStalledServerTimesOut) {
  server.Put(kVideo, video, TestServer::Pace::StallHalf);
  auto options = ServerOptions();
  // Replaces the 5 s from ServerOptions. The check below that the load took less than 5 s shows
  // that this shorter limit was the one applied.
  options.stallTimeout = std::chrono::milliseconds(300);
  auto catalogue = Make(options);
  const auto start = std::chrono::steady_clock::now();
  const std::string error = LoadToEnd(*catalogue, kVideo);
  EXPECT_NE(error.find("stalled"), std::string::npos) << error;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(CacheLacks(kVideo));
}

TEST_F(DownloadTest, TheDefaultFileUrlReallyDownloadsTheRemoteFolder) {
  auto catalogue = Make();  // no base URL: the baked remote folder itself
  EXPECT_EQ(catalogue->GetLocation(kVideo), AssetLocation::Remote);
  EXPECT_EQ(catalogue->GetDownloadSize(kVideo), video.size());
  std::string got;
  EXPECT_EQ(LoadToEnd(*catalogue, kVideo, &got), "");
  EXPECT_EQ(got, video);
  EXPECT_EQ(ReadFile(cache / kVideo), video);
  EXPECT_EQ(catalogue->GetLocation(kVideo), AssetLocation::Cached);

  // The file URL is checked like any other source.
  AddRemote("Boss/1.png", "picture");
  // Same length as "picture", whose digest AddRemote has just recorded, so the size check passes
  // and the digest has to catch it.
  WriteFile(content / "remote/Boss/1.png", "pictura");
  auto fresh = Make();
  EXPECT_NE(LoadToEnd(*fresh, "Boss/1.png").find("SHA-256"), std::string::npos);
  EXPECT_TRUE(CacheLacks("Boss/1.png"));
}

TEST_F(DownloadTest, FailureSwitchesFailRemoteLoadsButNotCachedOnes) {
  AddRemote("Boss/cached.png", "already here");
  {
    // This catalogue is gone before the cases run, so they can find the picture only in the cache
    // folder.
    auto first = Make();
    ASSERT_EQ(LoadToEnd(*first, "Boss/cached.png"), "");
  }
  struct Case {
    const char* name;
    bool online;
    DownloadMode mode;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"network off", false, DownloadMode::Ok, "network is off"},
      {"downloads fail", true, DownloadMode::Fail, "switched off"},
      {"downloads stall", true, DownloadMode::Stall, "stalled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto catalogue = Make();
    catalogue->SetNetwork(c.online);
    catalogue->SetDownloadMode(c.mode);
    EXPECT_NE(LoadToEnd(*catalogue, kVideo).find(c.error), std::string::npos);
    EXPECT_TRUE(CacheLacks(kVideo));
    EXPECT_EQ(LoadToEnd(*catalogue, "Boss/cached.png"), "");
  }
}

TEST_F(DownloadTest, ADamagedCacheFileIsFetchedAgain) {
  {
    auto first = Make();
    ASSERT_EQ(LoadToEnd(*first, kVideo), "");
  }
  std::string damaged = video;
  // One flipped bit, with the size unchanged, so the cached file has to be checked by its digest.
  damaged[5] ^= 1;
  WriteFile(cache / kVideo, damaged);

  auto offline = Make();
  offline->SetNetwork(false);
  EXPECT_NE(LoadToEnd(*offline, kVideo), "");
  // The damaged file is removed even though no replacement can be fetched. It is written again
  // below for that reason, so that the online catalogue meets the same damage.
  EXPECT_FALSE(std::filesystem::exists(cache / kVideo));

  WriteFile(cache / kVideo, damaged);
  auto online = Make();
  std::string got;
  EXPECT_EQ(LoadToEnd(*online, kVideo, &got), "");
  EXPECT_EQ(got, video);
  EXPECT_EQ(ReadFile(cache / kVideo), video);
}

TEST_F(DownloadTest, FixedDelayWaitsForASlowDownload) {
  server.Put(kVideo, video, TestServer::Pace::HoldHalf);
  auto options = ServerOptions();
  options.fixedDelayFrames = 2;
  auto catalogue = Make(options);
  int frame = 0;
  int arrivedAt = 0;
  catalogue->LoadBytes(kVideo, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
    EXPECT_TRUE(result) << result.error;
    arrivedAt = frame;
  });
  // The release has to come from another thread, because the second Update below blocks this one
  // until the body is complete.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Release();
  });
  // Nothing sleeps between these updates, so arriving in frame 2 means that Update itself waited
  // for the download instead of letting the callback slip to a later frame.
  for (frame = 1; frame <= 3; ++frame) catalogue->Update();
  releaser.join();
  EXPECT_EQ(arrivedAt, 2);
}

TEST_F(DownloadTest, ShuttingDownCancelsADownloadAndCallsNothing) {
  server.Put(kVideo, video, TestServer::Pace::StallHalf);
  auto options = ServerOptions();
  // Far above the 5 s allowed below, so a stall timeout cannot be what ends the download in time.
  options.stallTimeout = std::chrono::seconds(30);
  auto catalogue = Make(options);
  bool called = false;
  catalogue->LoadBytes(kVideo, owner.GetHandle(), [&](const Loaded<AssetBytes>&) { called = true; });
  // Waits until the server has been reached, so that the reset really meets a download in
  // progress.
  ASSERT_TRUE(Pump(*catalogue, [&] { return server.Hits() > 0; }));
  const auto start = std::chrono::steady_clock::now();
  catalogue.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(called);
  EXPECT_TRUE(CacheLacks(kVideo));
}

}  // namespace engine
