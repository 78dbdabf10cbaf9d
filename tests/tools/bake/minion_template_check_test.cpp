/*
 * Writes a small tree of minion prefabs to a temporary directory and runs the standard bake over
 * it twice. The first run must report the two prefabs that lack what being swallowed needs, and
 * nothing else; with those two deleted, the same bake must succeed. The remaining prefabs are
 * accepted shapes, so they catch a check that refuses too much.
 */
#include "bake/minion_template_check.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bake/content_bake.hpp"
#include "engine/core/log.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A minion base that any kind can be swallowed through, and kinds built on it that drop what that needs.
TEST(MinionTemplateCheck, RefusesAMinionThatCouldNotBeSwallowed) {
  const fs::path root = fs::temp_directory_path() / fmt::format("minion-check-{}", ::getpid());
  fs::remove_all(root);
  const auto write = [&](const std::string& relative, const std::string& text) {
    fs::create_directories((root / "content" / relative).parent_path());
    std::ofstream(root / "content" / relative) << text;
  };
  write("GamePlay/MinionBase.prefab.yaml",
        "components: {Minion: {}, MinionAbsorbedHandler: {}}\nchildren:\n  swallowAnimation: {active: false}\n");
  // Lists no MinionAbsorbedHandler of its own, so it passes only if the check sees what the base
  // brings in.
  write("GamePlay/Minion_1.prefab.yaml", "base: GamePlay/MinionBase.prefab\ncomponents: {MinionHealer: {}}\n");
  write("GamePlay/Minion_2.prefab.yaml", "components: {Minion: {}, AbsorbOnContact: {}}\n");  // a swallower
  write("GamePlay/Minion_3.prefab.yaml", "components: {Minion: {}}\n");
  write("GamePlay/Minion_4.prefab.yaml", "components: {Minion: {}, MinionAbsorbedHandler: {}}\n");
  // The handler names another child, gulp, so the check has to follow the field's value and not
  // look for a child called swallowAnimation.
  write("GamePlay/Minion_5.prefab.yaml",
        "components: {Minion: {}, MinionAbsorbedHandler: {swallowAnimation: gulp}}\nchildren: {gulp: {}}\n");
  write("UI/Button.prefab.yaml", "components: {Button: {}}\n");

  engine::Log log;
  log.SetEnabled(false);
  auto bake = ContentBake::Standard(log);
  BakeOptions options;
  options.content = root / "content";
  options.out = root / "out";
  auto report = bake.Run(options);
  EXPECT_THAT(report.errors, testing::UnorderedElementsAre(
                                 HasSubstr("Minion_3.prefab.yaml: a minion that can be swallowed needs a"),
                                 HasSubstr("Minion_4.prefab.yaml: the MinionAbsorbedHandler has no swallowAnimation")));

  fs::remove(root / "content/GamePlay/Minion_3.prefab.yaml");
  fs::remove(root / "content/GamePlay/Minion_4.prefab.yaml");
  report = bake.Run(options);
  // The message is evaluated only when the expectation fails, so front() is not called on a good
  // run.
  EXPECT_TRUE(report.Ok()) << report.errors.front();
  fs::remove_all(root);
}

}  // namespace
}  // namespace bake
