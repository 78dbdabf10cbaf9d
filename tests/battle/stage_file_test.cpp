/*
 * Feeds the stage file reader byte strings and checks both the values it returns and the input it
 * refuses with ConfigReadError. One test spells a phase out byte by byte, so the layout is checked
 * without the writer; the others build their files with StageBytes or ConfigRecordWriter and then
 * cut or alter them. Stage files and training levels have separate parse calls, and each is tried
 * on a whole record and on every shorter prefix of it.
 */
#include "battle/stage/stage_file.hpp"

#include <gtest/gtest.h>

#include "framework/config/config_read_error.hpp"
#include "stage_test_files.hpp"

namespace stelvane {
namespace {

// The span only borrows the string's bytes, so the string must outlive the parse. A temporary
// passed within the same full expression, as in the cutting loops, lives just long enough.
std::span<const std::byte> Span(const std::string& bytes) { return std::as_bytes(std::span(bytes)); }

TEST(StageFile, ReadsAPhaseWrittenOutByHand) {
  // Integers take seven bits a byte, lowest group first, with the high bit set while more follow:
  // 0x90 0x03 is 16 + 3 * 128 = 400. Strings and lists start with their length, and floats are
  // four little-endian bytes, so 00 00 80 3F is 1.
  const std::vector<unsigned char> raw = {
      0x01,                                                  // one phase
      0x09,                                                  // the writer's own number, ignored
      0x02, 0x27,                                            // minions only, Quorath 39
      0x90, 0x03, 0x00, 0xAC, 0x02, 0x00, 0x05,              // picture 400, no next, video 300, no next, hit video 5
      0x02, '2',  'K',                                       // 2000 hit points
      0x02, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00,  // roaming corner (1, 0)
      0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0x3E,        // and size (0.5, 0.25)
      0x02, 0x01, 0x03,                                      // move interval 1 to 3
      0x01, 0x80, 0x01,                                      // minion 128
      0x03, 0x02, 0x04, 0x09,                                // spawn interval 2 to 4 (a third number is ignored)
      0x02, 0x01, 0x02,                                      // one or two a wave
      0xCD, 0xCC, 0xCC, 0x3D,                                // 0.1 of the hit points a wave
      0x00, 0x00,                                            // no drops
      0x01, '9',  0x00,                                      // 9 gold, no gems (an empty amount)
      0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x07,        // no start dialog; end dialog -1, 7
  };
  const std::string bytes(raw.begin(), raw.end());
  const auto stage = StageFile::Parse(Span(bytes));
  EXPECT_EQ(stage.QuorathId, 39);
  ASSERT_EQ(stage.Phases.size(), 1u);
  const auto& phase = *stage.Phases[0];
  // The id comes from the phase's position, 1, and not from the 9 written in the file.
  EXPECT_EQ(phase.PhaseId, 1);
  EXPECT_TRUE(phase.IsLast);
  EXPECT_EQ(phase.PhaseType, StagePhaseType::OnlyMinions);
  EXPECT_EQ(phase.QuorathImage, 400);
  EXPECT_EQ(phase.QuorathNextImage, std::nullopt);
  EXPECT_EQ(phase.QuorathVideo, 300);
  EXPECT_EQ(phase.HitVideo, 5);
  EXPECT_DOUBLE_EQ(phase.QuorathHp, 2000);
  EXPECT_EQ(phase.QuorathMovePos[0], glm::vec2(1, 0));
  EXPECT_EQ(phase.QuorathMovePos[1], glm::vec2(0.5f, 0.25f));
  EXPECT_EQ(phase.MinionIds, std::vector<std::int32_t>{128});
  // The list holds 2, 4 and 9; the maximum is its second entry and not its last.
  EXPECT_FLOAT_EQ(phase.SpawnIntervalMax, 4);
  EXPECT_EQ(phase.MaxMinionsPerWave, 2);
  EXPECT_FLOAT_EQ(phase.WaveHpPercentage, 0.1f);
  EXPECT_DOUBLE_EQ(phase.RewardGold, 9);
  EXPECT_DOUBLE_EQ(phase.RewardGem, 0);
  // The five bytes FF FF FF FF 0F carry 32 set bits, which read as -1 in a signed 32-bit integer.
  EXPECT_EQ(phase.QuorathEndDialog, (std::vector<std::int32_t>{-1, 7}));
}

TEST(StageFile, EveryCutOfAGoodFileIsRefused) {
  // Two phases put cuts inside the first phase, between the phases and inside the last one.
  const std::string bytes = StageBytes({PhaseBytes{}, PhaseBytes{.type = 1}});
  EXPECT_EQ(StageFile::Parse(Span(bytes)).Phases.size(), 2u);
  // Length 0 is the empty file, and the full length is left out because it parses.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(StageFile::Parse(Span(bytes.substr(0, length))), ConfigReadError) << length;
  }
}

TEST(StageFile, RefusesValuesTheBattleWouldTripOver) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The huge count is 0x7FFFFFFF in five bytes, put in place of the one-byte count that substr(1)
  // drops. It must be refused by comparing it with the bytes left.
  const Case cases[] = {
      {"no phases", StageBytes({}), "no phases"},
      {"a huge phase count", std::string("\xFF\xFF\xFF\xFF\x07", 5) + StageBytes({PhaseBytes{}}).substr(1),
       "need more than"},
      {"type 0", StageBytes({PhaseBytes{.type = 0}}), "phase 1 of 1: the phase type 0 is not 1, 2 or 3"},
      {"type 4", StageBytes({PhaseBytes{}, PhaseBytes{.type = 4}}), "phase 2 of 2: the phase type 4"},
      {"no hit points", StageBytes({PhaseBytes{.hp = "0"}}), "the hit points are not above 0"},
      {"negative hit points", StageBytes({PhaseBytes{.hp = "-5K"}}), "the hit points are not above 0"},
      {"one roaming point", StageBytes({PhaseBytes{.points = 1}}), "a corner and a size"},
      {"a short move interval", StageBytes({PhaseBytes{.moveInterval = {2}}}), "the move interval holds 1"},
      {"a reversed spawn interval", StageBytes({PhaseBytes{.spawnInterval = {3, 1}}}), "runs from 3 down to 1"},
      {"a short wave size", StageBytes({PhaseBytes{.perWave = {}}}), "the minions per wave holds 0"},
      {"drops without weights", StageBytes({PhaseBytes{.weights = {}}}), "1 drops with 0 weights"},
  };
  for (const Case& c : cases) {
    try {
      StageFile::Parse(Span(c.bytes));
      ADD_FAILURE() << c.name << " was read";
    } catch (const ConfigReadError& error) {
      // The reason is only part of the message, so the text around it may change without breaking
      // the case.
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.name << ": " << error.what();
    }
  }
}

TEST(StageFile, ReadsATrainingLevel) {
  ConfigRecordWriter level;
  const std::vector<std::int32_t> pair = {1, 2};
  const std::vector<std::int32_t> none;
  // The suffixes scale the amounts: "3M" is 3,000,000 and "1.5K" is 1,500. The 2 counts the
  // points, and each point takes two of the floats that follow.
  level.Int(12).String("3M").String("1.5K").Int(2).Float(0).Float(0).Float(1).Float(1);
  level.IntArray(pair).IntArray(pair).IntArray(pair).IntArray(pair).Float(0.2f).IntArray(none).IntArray(none);
  const std::string bytes(level.Bytes().begin(), level.Bytes().end());
  const auto parsed = StageFile::ParseTrainingLevel(Span(bytes));
  EXPECT_EQ(parsed->PhaseId, 12);
  // A training level stores no phase type, so the parsed phase keeps None.
  EXPECT_EQ(parsed->PhaseType, StagePhaseType::None);
  EXPECT_DOUBLE_EQ(parsed->QuorathHp, 3e6);
  EXPECT_DOUBLE_EQ(parsed->ProfitPerMin, 1500);
  EXPECT_EQ(parsed->MinionIds, pair);
  // The record ends with two empty lists, so even a cut that loses nothing but their counts has to
  // throw.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(StageFile::ParseTrainingLevel(Span(bytes.substr(0, length))), ConfigReadError) << length;
  }
}

}  // namespace
}  // namespace stelvane
