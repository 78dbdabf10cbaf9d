#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/baker.hpp"
#include "bake/content_bake.hpp"
#include "bake/copy_baker.hpp"
#include "bake/file_io.hpp"
#include "bake/run_program.hpp"
#include "bake/scratch_folder.hpp"
#include "engine/core/log.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(RunProgram, PassesArgumentsAsTheyAreAndReportsFailures) {
  // No shell: the quote, semicolon and dollar reach the program untouched.
  EXPECT_EQ(RunProgram({"printf", "%s|%s", "a b'; echo x", "$HOME"}, "song.abc"), "a b'; echo x|$HOME");
  EXPECT_EQ(RunProgram({"sh", "-c", "printf %s \"$BAKE_TEST_VALUE\""}, "song.abc", {"BAKE_TEST_VALUE=7"}), "7");
  try {
    RunProgram({"sh", "-c", "echo partial; echo 'bad note' >&2; exit 3"}, "Audios/song.abc");
    ADD_FAILURE() << "a failing program counted as success";
  } catch (const BakeError& error) {
    EXPECT_STREQ(error.what(), "Audios/song.abc: sh failed with exit status 3: bad note");
  }
  EXPECT_THROW(RunProgram({"no-such-program-for-the-bake"}, "x"), BakeError);
}

TEST(RunProgram, ReadsLargeOutputOnBothStreams) {
  // More than a pipe holds on each stream at once, so reading one while the other fills would hang.
  const auto out = RunProgram({"sh", "-c", "head -c 300000 /dev/zero; head -c 300000 /dev/zero >&2"}, "x");
  EXPECT_EQ(out.size(), 300000u);
}

TEST(ScratchFolder, IsRemovedWithItsFiles) {
  fs::path kept;
  {
    ScratchFolder scratch;
    kept = scratch.Path();
    std::ofstream(scratch.Path() / "song.mid") << "midi";
    EXPECT_TRUE(fs::is_directory(kept));
  }
  EXPECT_FALSE(fs::exists(kept));
}

// A baker for files that each name another asset, to show that a dangling address stops the bake.
class ReferenceBaker : public Baker {
 public:
  std::string_view Name() const override { return "reference"; }
  void Plan(BakePlan& plan) override {
    for (const auto* file : plan.Unclaimed()) {
      if (!file->relative.ends_with(".ref")) continue;
      plan.Claim(*file);
      _references.emplace_back(file->path, ReadFile(file->path));
      plan.Add({.address = file->relative,
                .origin = file->path,
                .inputs = {file->path},
                .recipe = "reference 1",
                .make = [path = file->path] { return ReadFile(path); }});
    }
  }
  void Check(BakePlan& plan) override {
    for (const auto& [path, address] : _references) {
      if (!plan.Find(address)) plan.Fail(BakeError(path, 1, "no asset has the address '" + address + "'"));
    }
  }

 private:
  std::vector<std::pair<fs::path, std::string>> _references;
};

TEST(ContentBake, BakersCheckReferencesOnceEveryAddressIsKnown) {
  const auto root = fs::temp_directory_path() / fmt::format("bake-references-{}", getpid());
  fs::remove_all(root);
  fs::create_directories(root / "content/UI");
  // One names a source file instead of its address; the other names an asset that a later baker plans.
  std::ofstream(root / "content/UI/a.ref") << "UI/b.txt";
  std::ofstream(root / "content/UI/b.txt.ref") << "UI/b";
  std::ofstream(root / "content/UI/b.txt") << "b";
  engine::Log log;
  log.SetEnabled(false);
  ContentBake bake(log);
  bake.Add(std::make_unique<ReferenceBaker>());
  bake.Add(std::make_unique<CopyBaker>());
  const auto report = bake.Run({.content = root / "content", .out = root / "out", .jobs = 1, .stamp = {}});
  EXPECT_THAT(report.errors, ElementsAre(HasSubstr("UI/a.ref:1: no asset has the address 'UI/b.txt'")));
  fs::remove_all(root);
}

}  // namespace
}  // namespace bake
