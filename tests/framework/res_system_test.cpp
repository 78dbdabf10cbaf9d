/*
 * Checks each way the resource system hands out assets: plain callbacks, callbacks with an outcome
 * and progress, awaitable loads, existence and download queries, templates and sprites. Answers
 * must not come inside the asking call, so tests first check that nothing has arrived and then run
 * frames until the work settles. A failed load is not thrown: the caller gets a null asset or a
 * message, and the failure is logged.
 */
#include "framework/resources/res_system.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/template.hpp"
#include "framework/resources/sprite_provider.hpp"
#include "systems_fixture.hpp"

namespace engine {
// The render layer's sprite; only a pointer to it passes through here.
struct Sprite {};
}  // namespace engine

namespace stelvane {
namespace {

using Bytes = std::shared_ptr<const engine::AssetBytes>;

class ResSystemTest : public SystemsFixture {};

TEST_F(ResSystemTest, ACallbackLoadAnswersOnceOnALaterFrameAndLogsAFailureOnce) {
  AddAsset("Tables/Known", "abc");
  // Answers are collected in lists instead of single variables, so a completion called twice would
  // show in the size.
  std::vector<Bytes> known, missing;
  Res().LoadAsync<engine::AssetBytes>("Tables/Known", [&](Bytes bytes) { known.push_back(bytes); });
  Res().LoadAsync<engine::AssetBytes>("Tables/Gone", [&](Bytes bytes) { missing.push_back(bytes); });
  Res().LoadAsync<engine::AssetBytes>("Tables/Known", nullptr);  // no completion: still loads
  EXPECT_TRUE(known.empty() && missing.empty()) << "answered inside the call";
  Settle();
  ASSERT_EQ(known.size(), 1u);
  ASSERT_TRUE(known[0]);
  EXPECT_EQ(known[0]->Text(), "abc");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0], nullptr);
  // One failed load must log exactly one error; the load without a completion adds none.
  EXPECT_EQ(ErrorCount(), 1u);
  EXPECT_EQ(lines.back().text.rfind("Failed to load resource at address: Tables/Gone, Error: ", 0), 0u)
      << lines.back().text;
}

TEST_F(ResSystemTest, TheResultFormSpellsOutTheOutcomeAndProgressEndsAtOne) {
  AddAsset("Tables/Known", "abc");
  struct Outcome {
    // These start as false, so a completion that never runs can't pass for one that reported.
    bool called = false, success = false;
    std::string message;
  };
  Outcome known, missing;
  std::vector<float> reports;
  Res().LoadAsync2<engine::AssetBytes>(
      "Tables/Known",
      [&](Bytes bytes, bool success, const std::string& message) { known = {bytes != nullptr, success, message}; },
      [&](float progress) { reports.push_back(progress); });
  Res().LoadAsync2<engine::AssetBytes>("Tables/Gone", [&](Bytes bytes, bool success, const std::string& message) {
    missing = {bytes == nullptr, success, message};
  });
  Settle();
  EXPECT_TRUE(known.called && known.success);
  EXPECT_EQ(known.message, "");
  EXPECT_TRUE(missing.called);
  EXPECT_FALSE(missing.success);
  EXPECT_FALSE(missing.message.empty());
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), 1.0f);
  // The final value is reported once, even if further frames run after the load has ended.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 1.0f), 1) << "reports 1 once, then stops";
}

// The results go out through pointers to the test's locals, which outlive the coroutine. The two
// loads run one after the other, and done is set only if the failed second load lets the routine
// continue.
Routine AwaitBoth(ResSystem& res, Bytes* known, Bytes* missing, bool* done) {
  co_await res.LoadAsync<engine::AssetBytes>("Tables/Known", *known);
  co_await res.LoadAsync<engine::AssetBytes>("Tables/Gone", *missing);
  *done = true;
}

TEST_F(ResSystemTest, TheAwaitableFormYieldsTheAssetOrNoneAndNeverFails) {
  AddAsset("Tables/Known", "abc");
  // Starts with a real object, so finding null afterwards proves that the failed load wrote its
  // result and didn't just leave the variable alone.
  Bytes known, missing = engine::AssetBytes::FromText("stale");
  bool done = false;
  container.Resolve<RoutineHost>()->Run(AwaitBoth(Res(), &known, &missing, &done));
  // The routine needs several frames, so they are run until it sets the flag.
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->Text(), "abc");
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "Successfully loaded resource at address: Tables/Known"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Load operation finished with status Failed at address: Tables/Gone"));
}

TEST_F(ResSystemTest, QueriesAnswerOnALaterFrame) {
  AddAsset("Tables/Known", "abc");
  struct Case {
    const char* address;
    bool exists;
    bool isLocal;
  };
  const Case cases[] = {{"Tables/Known", true, true}, {"Tables/Gone", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Empty until answered, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> exists;
    std::optional<std::pair<bool, std::int64_t>> downloaded;
    Res().CheckAssetExist(c.address, [&](bool answer) { exists = answer; });
    Res().CheckIsDownloaded(c.address, [&](bool isLocal, std::int64_t size) { downloaded = {isLocal, size}; });
    EXPECT_FALSE(exists || downloaded) << "answered inside the call";
    // A single frame is enough for both queries.
    Frame();
    EXPECT_EQ(exists, c.exists);
    // A known local asset has nothing left to download, so its size is 0. An unknown one also
    // reports 0 but is not local, so the flag must be read and not the size alone.
    EXPECT_EQ(downloaded, std::make_pair(c.isLocal, std::int64_t{0}));
  }
  EXPECT_TRUE(
      Logged(engine::LogLevel::Error, "Failed to check download size for Tables/Gone: the catalogue does not know it"));
}

TEST_F(ResSystemTest, DownloadsReportSuccessOrTheReason) {
  AddAsset("v/boss/1", "video bytes");
  std::map<std::string, std::pair<bool, std::string>> answers;
  for (const char* address : {"v/boss/1", "v/boss/2"}) {
    // The address is captured by value because the loop variable is gone by the time the answer
    // arrives.
    Res().DownloadAsync(address, [&answers, address](bool success, const std::string& message) {
      answers[address] = {success, message};
    });
  }
  Settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers["v/boss/1"], std::make_pair(true, std::string()));
  EXPECT_FALSE(answers["v/boss/2"].first);
  EXPECT_FALSE(answers["v/boss/2"].second.empty());
  // The log line carries the same reason that the callback received.
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Failed to download asset v/boss/2: " + answers["v/boss/2"].second));
}

TEST_F(ResSystemTest, TemplatesLoadWithWhatTheyBuildOn) {
  AddAsset("UI/Base.prefab", "children: {frame: {}}\n");
  AddAsset("UI/Dialog.prefab", "base: UI/Base.prefab\nchildren: {title: {}}\n");
  std::vector<const engine::TemplateNode*> dialog, gone;
  std::vector<float> reports;
  Res().LoadTemplateAsync(
      "UI/Dialog.prefab", [&](const engine::TemplateNode* node) { dialog.push_back(node); },
      [&](float progress) { reports.push_back(progress); });
  Res().LoadTemplateAsync("UI/Gone.prefab", [&](const engine::TemplateNode* node) { gone.push_back(node); });
  Settle();
  ASSERT_EQ(dialog.size(), 1u);
  ASSERT_NE(dialog[0], nullptr);
  // One child comes from the base, frame, and one from the dialog itself, title, so two prove that
  // the base was loaded and merged.
  EXPECT_EQ(dialog[0]->children.size(), 2u);
  // Exactly one answer, and it is null.
  EXPECT_EQ(gone, std::vector<const engine::TemplateNode*>{nullptr});
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), 1.0f);
  EXPECT_EQ(ErrorCount(), 1u);
}

// Holds its answers back in a list until the test runs them, so the test decides when sprites
// arrive. Whether the address is known is worked out at the time of the request, because the
// string view need not be valid later.
class FakeSprites final : public SpriteProvider {
 public:
  void Load(std::string_view address, const engine::Handle&, Callback callback) override {
    asked.emplace_back(address);
    pending.push_back([callback, known = address == "UI/a.png", this] { callback(known ? sprite : nullptr); });
  }
  std::vector<std::string> asked;
  std::vector<std::function<void()>> pending;
  std::shared_ptr<const engine::Sprite> sprite = std::make_shared<engine::Sprite>();
};

TEST_F(ResSystemTest, SpritesComeFromTheSpriteLibraryOrFailWithoutOne) {
  std::vector<std::shared_ptr<const engine::Sprite>> answers;
  auto keep = [&](std::shared_ptr<const engine::Sprite> sprite) { answers.push_back(std::move(sprite)); };
  // The fixture binds no SpriteProvider, so this request fails on the next frame with null and one
  // error.
  Res().LoadSpriteAsync("UI/a.png", keep);
  EXPECT_TRUE(answers.empty());
  Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], nullptr);
  EXPECT_EQ(ErrorCount(), 1u);

  FakeSprites sprites;
  engine::Container child(log, &container);
  child.BindInstance<SpriteProvider>(&sprites);
  // A second resource system, built from the child container so that it finds the fake provider.
  auto res = child.Instantiate<ResSystem>();
  res->LoadSpriteAsync("UI/a.png", keep);
  res->LoadSpriteAsync("UI/b.png", keep);
  for (auto& answer : sprites.pending) answer();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1], sprites.sprite);
  EXPECT_EQ(answers[2], nullptr);
  // The count includes the error from the first part: one for the missing provider and one for
  // UI/b.png, which the fake doesn't know.
  EXPECT_EQ(ErrorCount(), 2u);
}

}  // namespace
}  // namespace stelvane
