/*
 * Checks how an asset catalogue finds, loads, decodes and delivers content, using small files
 * written by the content fixture. A test adds files first and then makes the catalogue, asks for
 * an address, and calls Update, directly or through Pump, until the callback has run. No callback
 * may run inside the call that asks for the asset. Failures take the same path as successes: the
 * callback gets a result that tests false and carries an error text. Warnings and errors that
 * reach the log are collected in logLines.
 */
#include "engine/assets/asset_catalogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.hpp"

namespace engine {

namespace {
// The smallest decoded type: the decoder below turns the text "4" into a shape with 4 corners.
struct Shape {
  int corners = 0;
};
}  // namespace

using AssetCatalogueTest = ContentFixture;

TEST_F(AssetCatalogueTest, LocalLoadArrivesOnALaterUpdateNeverInsideTheCall) {
  AddLocal("Tables/Global.txt", "speed: 3");
  auto catalogue = Make();
  EXPECT_EQ(catalogue->GetLocation("Tables/Global.txt"), AssetLocation::Local);
  EXPECT_EQ(catalogue->GetDownloadSize("Tables/Global.txt"), 0u);

  std::vector<std::string> texts;
  auto load = [&] {
    // ASSERT_TRUE returns from this lambda alone, not from the test, so a failed load shows up
    // again as a missing entry in texts.
    return catalogue->LoadText("Tables/Global.txt", owner.GetHandle(), [&](const Loaded<std::string>& result) {
      ASSERT_TRUE(result) << result.error;
      texts.push_back(*result.asset);
    });
  };
  AssetRequest first = load();
  EXPECT_TRUE(texts.empty());
  ASSERT_TRUE(Pump(*catalogue, [&] { return first.Done(); }));
  EXPECT_EQ(texts, std::vector<std::string>{"speed: 3"});
  EXPECT_EQ(first.Progress(), 1.0f);

  // Already in memory: still not inside the call, and delivered on the very next frame.
  AssetRequest second = load();
  EXPECT_EQ(texts.size(), 1u);
  catalogue->Update();
  EXPECT_TRUE(second.Done());
  EXPECT_EQ(texts.size(), 2u);
}

TEST_F(AssetCatalogueTest, ALoadAskedForInsideACallbackWaitsForALaterFrame) {
  AddLocal("a.txt", "a");
  auto catalogue = Make();
  // This load brings the file into memory, so the later ones need no reading and can be counted in
  // single updates.
  catalogue->LoadText("a.txt", owner.GetHandle(), [&](const Loaded<std::string>&) {});
  ASSERT_TRUE(Pump(*catalogue, [&] { return catalogue->PendingCount() == 0; }));

  bool inner = false;
  catalogue->LoadText("a.txt", owner.GetHandle(), [&](const Loaded<std::string>&) {
    catalogue->LoadText("a.txt", owner.GetHandle(), [&](const Loaded<std::string>&) { inner = true; });
  });
  catalogue->Update();
  EXPECT_FALSE(inner);
  // The inner request was made while the previous Update was delivering callbacks. Had it joined
  // that same round, a callback that keeps asking for assets could hold up the frame.
  catalogue->Update();
  EXPECT_TRUE(inner);
}

// An ended owner and an empty handle are treated alike: the callback is dropped, yet the request
// counts as done and leaves the pending count.
TEST_F(AssetCatalogueTest, ACallbackWhoseOwnerDiedIsDroppedButTheAssetStaysLoaded) {
  AddLocal("a.txt", "a");
  auto catalogue = Make();
  Lifetime shortLived(slots);
  int calls = 0;
  AssetRequest request =
      catalogue->LoadText("a.txt", shortLived.GetHandle(), [&](const Loaded<std::string>&) { ++calls; });
  catalogue->LoadText("a.txt", Handle{}, [&](const Loaded<std::string>&) { ++calls; });  // no owner at all
  shortLived.End();
  ASSERT_TRUE(Pump(*catalogue, [&] { return catalogue->PendingCount() == 0; }));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(request.Done());

  std::shared_ptr<const std::string> text;
  catalogue->LoadText("a.txt", owner.GetHandle(), [&](const Loaded<std::string>& result) { text = result.asset; });
  // One Update is enough here, which shows that the earlier load kept the asset although nobody
  // received it.
  catalogue->Update();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "a");
}

// Both callbacks wait on the same address, and the throwing one was added first. Its exception
// must end inside Update, leaving one log line with the message, and must not keep the second from
// running.
TEST_F(AssetCatalogueTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  AddLocal("a.txt", "a");
  auto catalogue = Make();
  bool second = false;
  catalogue->LoadText("a.txt", owner.GetHandle(),
                      [](const Loaded<std::string>&) { throw std::runtime_error("broken screen"); });
  catalogue->LoadText("a.txt", owner.GetHandle(), [&](const Loaded<std::string>&) { second = true; });
  ASSERT_TRUE(Pump(*catalogue, [&] { return second; }));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("broken screen"), std::string::npos);
}

TEST_F(AssetCatalogueTest, TypedLoadsDecodeOnceAndReportDecoderFailures) {
  AddLocal("Shapes/square.shape", "4");
  AddLocal("Shapes/blob.shape", "many");
  auto catalogue = Make();
  int decodes = 0;
  // A decoder reports failure by returning null and filling in the error text, which then reaches
  // the callback as part of the result.
  catalogue->RegisterDecoder<Shape>([&](const AssetBytes& bytes, std::string& error) -> std::shared_ptr<const Shape> {
    ++decodes;
    if (bytes.Text() == "many") {
      error = "not a number";
      return nullptr;
    }
    return std::make_shared<const Shape>(Shape{std::stoi(std::string(bytes.Text()))});
  });

  std::vector<Loaded<Shape>> results;
  auto keep = [&](const Loaded<Shape>& result) { results.push_back(result); };
  catalogue->Load<Shape>("Shapes/square.shape", owner.GetHandle(), keep);
  catalogue->Load<Shape>("Shapes/square.shape", owner.GetHandle(), keep);
  catalogue->Load<Shape>("Shapes/blob.shape", owner.GetHandle(), keep);
  // The bytes are there, but no decoder is registered for int, so this load fails by type. Its
  // callback does not add to results, which is why three entries are expected from four loads.
  catalogue->Load<int>("Shapes/square.shape", owner.GetHandle(), [&](const Loaded<int>& result) {
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("no decoder"), std::string::npos);
  });
  ASSERT_TRUE(Pump(*catalogue, [&] { return catalogue->PendingCount() == 0; }));

  ASSERT_EQ(results.size(), 3u);
  ASSERT_TRUE(results[0]);
  EXPECT_EQ(results[0].asset->corners, 4);
  EXPECT_EQ(results[0].asset, results[1].asset);  // the decoded form is kept, not rebuilt
  EXPECT_FALSE(results[2]);
  EXPECT_NE(results[2].error.find("not a number"), std::string::npos);
  // One decode for the square, shared by two loads, and one for the blob.
  EXPECT_EQ(decodes, 2);
}

TEST_F(AssetCatalogueTest, AddressesThatLeaveTheContentFolderAreRefused) {
  AddLocal("inside.txt", "in");
  // This file really exists beside the local folder, where "../secret.txt" would lead. A Missing
  // answer therefore comes from the form of the address and not from the lack of a file.
  WriteFile(content / "secret.txt", "out");
  WriteFile(cache / "../outside.txt", "out");
  auto catalogue = Make();
  // The length of 12 is given so that the string keeps its zero byte and the x after it; without
  // it the text would end after "inside.txt" and name a file that exists. Doubled slashes, a
  // leading "./" and an empty address are refused as well.
  const std::vector<std::string> addresses = {
      "../secret.txt",  "local/../../secret.txt", "/etc/hostname", std::string("inside.txt\0x", 12),
      "..\\secret.txt", "a//inside.txt",          "./inside.txt",  ""};
  std::vector<std::string> errors;
  for (const auto& address : addresses) {
    EXPECT_EQ(catalogue->GetLocation(address), AssetLocation::Missing) << address;
    EXPECT_FALSE(catalogue->GetDownloadSize(address).has_value()) << address;
    // A refused address still gets its callback through Update, with an error text, so callers
    // need no separate check before loading.
    catalogue->LoadBytes(address, owner.GetHandle(), [&](const Loaded<AssetBytes>& result) {
      EXPECT_FALSE(result);
      errors.push_back(result.error);
    });
  }
  ASSERT_TRUE(Pump(*catalogue, [&] { return errors.size() == addresses.size(); }));
  for (const auto& error : errors) EXPECT_FALSE(error.empty());
}

TEST_F(AssetCatalogueTest, AMissingAssetFailsWithAMessage) {
  auto catalogue = Make();
  EXPECT_EQ(catalogue->GetLocation("nope.txt"), AssetLocation::Missing);
  std::string error;
  catalogue->LoadText("nope.txt", owner.GetHandle(), [&](const Loaded<std::string>& result) {
    EXPECT_FALSE(result);
    error = result.error;
  });
  ASSERT_TRUE(Pump(*catalogue, [&] { return !error.empty(); }));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("nope.txt"), std::string::npos);
}

TEST_F(AssetCatalogueTest, AnOverrideFileReplacesLocalAndRemoteAssetsByteForByte) {
  AddLocal("UI/title.txt", "shipped");
  AddRemote("Boss/1.bin", "remote bytes");
  // The length of 11 covers the zero byte in the middle and the line ending, so text handling
  // anywhere on the way would show up as a difference.
  const std::string replacement("new\0bytes\r\n", 11);
  WriteFile(overrides / "UI/title.txt", replacement);
  // Neither size nor digest agrees with the manifest's entry for this address, so overrides are
  // delivered without being compared with it.
  WriteFile(overrides / "Boss/1.bin", "mine");
  auto options = Options();
  options.overrideDir = overrides;
  options.remoteBaseUrl = "http://127.0.0.1:1";  // nothing listens: an override must not need the network
  auto catalogue = Make(options);

  EXPECT_EQ(catalogue->GetLocation("Boss/1.bin"), AssetLocation::Local);
  EXPECT_EQ(catalogue->GetDownloadSize("Boss/1.bin"), 0u);
  std::map<std::string, std::string> got;
  for (const std::string address : {"UI/title.txt", "Boss/1.bin"}) {
    // The address is captured by value because the callback runs after this pass of the loop is
    // over.
    catalogue->LoadBytes(address, owner.GetHandle(), [&got, address](const Loaded<AssetBytes>& result) {
      ASSERT_TRUE(result) << result.error;
      got[address] = std::string(result.asset->Text());
    });
  }
  ASSERT_TRUE(Pump(*catalogue, [&] { return got.size() == 2; }));
  EXPECT_EQ(got["UI/title.txt"], replacement);
  EXPECT_EQ(got["Boss/1.bin"], "mine");
  EXPECT_TRUE(CacheLacks("Boss/1.bin"));
}

TEST_F(AssetCatalogueTest, FixedDelayDeliversEveryCompletionExactlyThatManyFramesLater) {
  AddLocal("a.txt", "a");
  auto options = Options();
  options.fixedDelayFrames = 3;
  auto catalogue = Make(options);
  std::vector<std::pair<std::string, int>> arrivals;
  int frame = 0;
  auto record = [&](std::string name) {
    // The name is copied into the callback, while arrivals and frame are shared by reference, so
    // each arrival notes the frame current at delivery.
    return [&arrivals, &frame, name](const Loaded<std::string>&) { arrivals.emplace_back(name, frame); };
  };
  AssetRequest first = catalogue->LoadText("a.txt", owner.GetHandle(), record("first"));
  std::vector<float> progress;
  for (frame = 1; frame <= 6; ++frame) {
    if (frame == 2) catalogue->LoadText("a.txt", owner.GetHandle(), record("second"));  // in memory by now
    if (frame == 2) catalogue->LoadText("missing.txt", owner.GetHandle(), record("missing"));
    catalogue->Update();
    progress.push_back(first.Progress());
  }
  // The first request is made before frame 1 and arrives with the third update. The other two are
  // made in frame 2, just before its update, so updates 2, 3 and 4 count and they arrive in frame
  // 4. Being in memory does not shorten the wait, nor does failing.
  const std::vector<std::pair<std::string, int>> expected = {{"first", 3}, {"second", 4}, {"missing", 4}};
  EXPECT_EQ(arrivals, expected);
  // With a fixed delay, progress counts frames: one of three, two of three, then done.
  EXPECT_FLOAT_EQ(progress[0], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[1], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[2], 1.0f);
}

}  // namespace engine
