/*
 * Checks the stage baker from both ends: YAML written to a scratch directory is baked, and the
 * bytes are read back with the game's own StageFile parser or the refusal is matched by line and
 * message. Phase() builds the YAML for most of the tests, and its fixed field order is what the
 * expected line numbers rest on. The last test runs the whole standard bake, to check the rules
 * that span several files and the addresses the output lands at.
 */
#include "bake/stage_baker.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/bake_error.hpp"
#include "bake/content_bake.hpp"
#include "battle/stage/stage_file.hpp"
#include "engine/core/log.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A directory of its own for each object, deleted with everything in it when the object goes out
// of scope, so a failed ASSERT that returns early still cleans up.
class Scratch {
 public:
  Scratch() {
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the objects within one process, such as the content and output directories of the last test.
    _root = fs::temp_directory_path() / fmt::format("stage-baker-{}-{}", ::getpid(), _count++);
    fs::create_directories(_root);
  }
  ~Scratch() { fs::remove_all(_root); }
  fs::path Write(const std::string& relative, const std::string& text) const {
    const auto path = _root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }
  const fs::path& Root() const { return _root; }

 private:
  static inline int _count = 0;
  fs::path _root;
};

// Views the string's bytes without copying them, so the string must outlive the span.
std::span<const std::byte> BytesOf(const std::string& text) { return std::as_bytes(std::span(text)); }

// A phase with every field the bake needs, one to a line from the line after `- type:`; `changes` replace
// values in place or add fields after them.
std::string Phase(const std::string& type, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::vector<std::pair<std::string, std::string>> fields = {{"type", type},
                                                             {"image", "11"},
                                                             {"video", "12"},
                                                             {"hp", "1.5K"},
                                                             {"move", "[[0.1, 0.5], [0.8, 0.3]]"},
                                                             {"moveInterval", "[2, 4]"},
                                                             {"minions", "[1, 2]"},
                                                             {"spawnInterval", "[2, 3]"},
                                                             {"perWave", "[1, 3]"},
                                                             {"waveHp", "0.25"}};
  // A key that is already present keeps its place and takes the new value, so this can't produce a
  // field given twice; the case that needs one appends its second hp as raw text.
  for (const auto& [key, value] : changes) {
    const auto it = std::ranges::find_if(fields, [&](const auto& field) { return field.first == key; });
    if (it != fields.end()) {
      it->second = value;
    } else {
      fields.emplace_back(key, value);
    }
  }
  std::string text;
  // The type line opens the list item with a dash, and the others are indented four spaces to line
  // up with it, which is why type has to stay first.
  for (const auto& [key, value] : fields)
    text += fmt::format("{}{}: {}\n", key == "type" ? "  - " : "    ", key, value);
  return text;
}

TEST(StageBaker, TheGamesReaderReadsEveryFieldBack) {
  const Scratch scratch;
  const auto path =
      scratch.Write("17.stage.yaml", "phases:\n" +
                                         Phase("OnlyMinions", {{"drops", "[5, 6]"},
                                                               {"dropWeights", "[3, 1]"},
                                                               {"gold", "2K"},
                                                               {"gem", "4"},
                                                               {"startDialog", "[100, 101]"},
                                                               {"nextImage", "13"},
                                                               {"hitVideo", "15"}}) +
                                         Phase("3", {{"endDialog", "[102]"}}) + Phase("OnlyBoss", {{"minions", "[]"}}));
  const std::string bytes = StageBaker::BakeStage(path, 17);
  // The count, then the first phase's leading number, its type and the Quorath id, written out by hand.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\x01\x02\x11", 4));
  const auto stage = stelvane::StageFile::Parse(BytesOf(bytes));
  EXPECT_EQ(stage.QuorathId, 17);
  ASSERT_EQ(stage.Phases.size(), 3u);
  const auto& first = *stage.Phases[0];
  // The source gives no phase number: it comes from the position in the list, counted from 1.
  EXPECT_EQ(first.PhaseId, 1);
  EXPECT_EQ(first.PhaseType, stelvane::StagePhaseType::OnlyMinions);
  EXPECT_EQ(first.QuorathImage, 11);
  EXPECT_EQ(first.QuorathNextImage, 13);
  EXPECT_EQ(first.QuorathVideo, 12);
  // nextVideo was left out of the source, and has to come back as absent rather than as id 0.
  EXPECT_EQ(first.QuorathNextVideo, std::nullopt);
  EXPECT_EQ(first.HitVideo, 15);
  // The K suffix multiplies by a thousand: 1.5K is read back as 1500, and the 2K of gold below as
  // 2000.
  EXPECT_DOUBLE_EQ(first.QuorathHp, 1500);
  ASSERT_EQ(first.QuorathMovePos.size(), 2u);
  EXPECT_FLOAT_EQ(first.QuorathMovePos[1].x, 0.8f);
  EXPECT_FLOAT_EQ(first.QuorathMovePos[1].y, 0.3f);
  EXPECT_EQ(first.MinQuorathMoveInterval, 2);
  EXPECT_EQ(first.MaxQuorathMoveInterval, 4);
  EXPECT_EQ(first.MinionIds, (std::vector<std::int32_t>{1, 2}));
  EXPECT_FLOAT_EQ(first.SpawnIntervalMin, 2);
  EXPECT_FLOAT_EQ(first.SpawnIntervalMax, 3);
  EXPECT_EQ(first.MinMinionsPerWave, 1);
  EXPECT_EQ(first.MaxMinionsPerWave, 3);
  EXPECT_FLOAT_EQ(first.WaveHpPercentage, 0.25f);
  EXPECT_EQ(first.DropItems, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(first.DropItemWeights, (std::vector<std::int32_t>{3, 1}));
  EXPECT_DOUBLE_EQ(first.RewardGold, 2000);
  EXPECT_DOUBLE_EQ(first.RewardGem, 4);
  EXPECT_EQ(first.QuorathStartDialog, (std::vector<std::int32_t>{100, 101}));
  EXPECT_TRUE(first.QuorathEndDialog.empty());
  EXPECT_FALSE(first.IsLast);
  // This phase gave its type as the number 3, so numbers and names are both accepted for the same
  // enum.
  EXPECT_EQ(stage.Phases[1]->PhaseType, stelvane::StagePhaseType::BossWithMinions);
  EXPECT_EQ(stage.Phases[1]->QuorathEndDialog, (std::vector<std::int32_t>{102}));
  EXPECT_DOUBLE_EQ(stage.Phases[1]->RewardGold, 0);
  EXPECT_EQ(stage.Phases[2]->PhaseType, stelvane::StagePhaseType::OnlyBoss);
  // IsLast has no field in the source either; it is false for the first of the three phases and
  // true for the final one.
  EXPECT_TRUE(stage.Phases[2]->IsLast);
}

TEST(StageBaker, RefusesWhatWouldBreakTheBattleAtItsLine) {
  struct Case {
    std::string source;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"phases: []\n", 1, "'phases' must list at least one"},
      {"phases:\n" + Phase("4"), 2, "field 'type': 4 is above the most allowed, 3"},
      {"phases:\n" + Phase("Boss"), 2, "'Boss' is not a whole number (or one of BossWithMinions, OnlyBoss"},
      {"phases:\n" + Phase("OnlyBoss", {{"hp", "0"}}), 5, "field 'hp': the hit points must be above 0"},
      {"phases:\n" + Phase("OnlyBoss", {{"spawnInterval", "[3]"}}), 9,
       "field 'spawnInterval': has 1 element, and its reader needs at least 2"},
      {"phases:\n" + Phase("OnlyBoss", {{"moveInterval", "[4, 2]"}}), 7,
       "field 'moveInterval': the least is above the most"},
      {"phases:\n" + Phase("OnlyMinions", {{"minions", "[]"}}), 8, "needs at least one minion id"},
      {"phases:\n" + Phase("BossWithMinions", {{"perWave", "[0, 2]"}}), 10, "spawns at least one a wave"},
      {"phases:\n" + Phase("OnlyBoss", {{"drops", "[1, 2]"}, {"dropWeights", "[1]"}}), 13, "1 weights for 2 drops"},
      {"phases:\n" + Phase("OnlyBoss", {{"move", "[[0, 0]]"}}), 6, "field 'move': has 1 element"},
      {"phases:\n" + Phase("OnlyBoss", {{"speed", "3"}}), 12, "no field 'speed'"},
      {"phases:\n  - {type: OnlyBoss}\n", 2, "field 'image' is missing"},
      {"phase:\n" + Phase("OnlyBoss"), 1, "no setting 'phase'"},
      {"phases:\n" + Phase("OnlyBoss") + "    hp: 5\n", 12, "field 'hp' is given twice"},
  };
  for (const auto& c : cases) {
    const Scratch scratch;
    const auto path = scratch.Write("5.stage.yaml", c.source);
    // A fault can arrive as a collected BakeErrors or as a single BakeError, so both are caught
    // and held to the same two checks. For a collection only the first message is compared.
    try {
      StageBaker::BakeStage(path, 5);
      // Reached only if the bad source baked. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "baked: " << c.source;
    } catch (const BakeErrors& errors) {
      EXPECT_THAT(errors.Messages().front(), HasSubstr(fmt::format("5.stage.yaml:{}: ", c.line))) << c.source;
      EXPECT_THAT(errors.Messages().front(), HasSubstr(c.message)) << c.source;
    } catch (const BakeError& error) {
      EXPECT_THAT(error.what(), HasSubstr(fmt::format("5.stage.yaml:{}: ", c.line))) << c.source;
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.source;
    }
  }
}

TEST(StageBaker, TrainingLevelsComeFromACurve) {
  const Scratch scratch;
  const auto path = scratch.Write("levels.training.yaml", R"y(levels:
  - curve: {from: 1, to: 30}
    hp: "1000 * 2^(level-1)"
    profit: "5 * level"
    move: [[0.1, 0.5], [0.8, 0.3]]
    moveInterval: [2, 4]
    minions: [1]
    spawnInterval: [2, 3]
    perWave: [1, "1 + floor(level / 10)"]
    waveHp: 0.1
)y");
  EXPECT_EQ(StageBaker::CountTrainingLevels(path), 30u);
  const auto levels = StageBaker::BakeTraining(path);
  ASSERT_EQ(levels.size(), 30u);
  // The two ends of the curve and level 10, the first at which floor(level / 10) adds to the wave:
  // the most minions are 1, 2 and 4 at these levels. Level n is at index n - 1.
  for (const int n : {1, 10, 30}) {
    const auto level = stelvane::StageFile::ParseTrainingLevel(BytesOf(levels[static_cast<std::size_t>(n - 1)]));
    EXPECT_EQ(level->PhaseId, n);
    EXPECT_EQ(level->PhaseType, stelvane::StagePhaseType::None);
    const double hp = 1000 * std::pow(2.0, n - 1);
    // The tolerance is relative because the values grow so far: level 30 has 1000 * 2^29, about
    // 5.4e11, where a fixed small margin would demand more precision than the test means to ask
    // for.
    EXPECT_NEAR(level->QuorathHp, hp, hp * 1e-5);
    EXPECT_DOUBLE_EQ(level->ProfitPerMin, 5 * n);
    EXPECT_EQ(level->MaxMinionsPerWave, 1 + n / 10);
  }
}

TEST(StageBaker, TablesStagesAndTrainingLevelsLandAtTheAddressesTheGameLoads) {
  const Scratch content;
  const Scratch out;
  // The ids here are matched against the stage file names in both directions. With 17 and 18
  // listed but files for 19 and 17, one file has no Quorath and one Quorath has no file.
  content.Write("Configs/QuorathConfig.table.yaml", "fields: [{name: id, type: varint}]\nrows: [[17], [18]]\n");
  content.Write("Stages/19.stage.yaml", "phases:\n" + Phase("OnlyBoss"));
  content.Write("Stages/17.stage.yaml", "phases:\n" + Phase("OnlyBoss"));
  content.Write("Training/levels.training.yaml", R"y(levels:
  - {hp: 10, profit: 3, move: [[0, 0], [1, 1]], moveInterval: [1, 2], minions: [1], spawnInterval: [1, 2],
     perWave: [1, 2], waveHp: 0.1}
)y");
  // 101 rows in chunks of 100 do not fit in one file, so this table must come out as two, with _0
  // and _1 added to its name.
  content.Write("Configs/MagicUpgradeConfig_1.table.yaml", R"y(chunk: 100
fields: [{name: level, type: varint}]
rows: [{curve: {from: 1, to: 101}, level: level}]
)y");
  content.Write("Stages/owl.stage.yaml", "phases: []\n");
  engine::Log log;
  log.SetEnabled(false);
  auto bake = ContentBake::Standard(log);
  BakeOptions options;
  options.content = content.Root();
  options.out = out.Root();
  auto report = bake.Run(options);
  // All three faults must come from a single run, so one bad file may not stop the others from
  // being checked.
  EXPECT_THAT(report.errors,
              testing::UnorderedElementsAre(HasSubstr("owl.stage.yaml: a stage file is named after its Quorath's id"),
                                            HasSubstr("19.stage.yaml: Quorath 19 is not in QuorathConfig.table.yaml"),
                                            HasSubstr("QuorathConfig.table.yaml: Quorath 18 has no stage file")));

  fs::remove(content.Root() / "Stages/owl.stage.yaml");
  // One rename settles two faults: the file for the unknown 19 is gone, and 18 now has its stage.
  fs::rename(content.Root() / "Stages/19.stage.yaml", content.Root() / "Stages/18.stage.yaml");
  report = bake.Run(options);
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  // A chunked table is written only as its chunks, with nothing under the plain name.
  EXPECT_FALSE(fs::exists(out.Root() / "local" / "MagicUpgradeConfig_1"));
  for (const char* address : {"QuorathConfig", "17", "18", "t_1", "MagicUpgradeConfig_1_0", "MagicUpgradeConfig_1_1"}) {
    EXPECT_TRUE(fs::exists(out.Root() / "local" / address)) << address;
  }
}

}  // namespace
}  // namespace bake
