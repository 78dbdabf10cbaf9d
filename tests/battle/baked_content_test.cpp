/*
 * Checks baked content files by reading them through the game's own systems and readers. One test
 * loads the roster and a stage for each boss, once per user type; the other decodes the global row
 * field by field.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle_fixture.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_table.hpp"

namespace stelvane {
namespace {

// A missing file fails the test by name but does not stop it; the caller then gets an empty
// string.
std::string Baked(const std::string& address) {
  std::ifstream in(std::filesystem::path(BAKED_CONTENT) / "local" / address, std::ios::binary);
  EXPECT_TRUE(in) << address;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int CurrentQuorathOf(const StageSystem& stages) { return stages.CurrentStageInfo()->QuorathInfo->QuorathId; }

// The content as the build bakes it, read by the game's own systems, for a user of each type.
class BakedContentTest : public BattleFixture, public testing::WithParamInterface<int> {};

TEST_P(BakedContentTest, TheFirstStageOfTheRosterAndEveryBossesFileLoad) {
  for (const char* address : {"QuorathConfig", "1", "2", "3", "39"}) {
    AddAsset(address, Baked(address));
  }
  // Saved before the systems initialize, as the expected first boss depends on it: 1 for type 0,
  // 39 for type 1.
  save->SaveInt("utype", GetParam());
  ASSERT_TRUE(Run(Quoraths().Initialize()));
  ASSERT_TRUE(Run(Stages().Initialize()));
  ASSERT_NE(Stages().CurrentStageInfo(), nullptr) << Stages().Failure();
  EXPECT_EQ(CurrentQuorathOf(Stages()), GetParam() == 0 ? 1 : 39);
  for (const auto& info : Quoraths().Infos()) {
    const int stageId = 100 + info->QuorathId;
    // Boss 39 gives stage 139, so "stage_qo_1_139" is set to 39 before that stage is loaded.
    save->SaveInt(fmt::format("stage_qo_1_{}", stageId), info->QuorathId);
    // Stays zero if the callback never comes, which then fails the check for two phases.
    std::size_t phases = 0;
    Stages().LoadStage(StageType::Normal, stageId,
                       [&](std::shared_ptr<StageInfo> stage) { phases = stage->StagePhaseList.size(); });
    Settle();
    catalogue->Update();
    EXPECT_GE(phases, 2u) << info->QuorathId << " " << Stages().Failure();
  }
}

INSTANTIATE_TEST_SUITE_P(UserTypes, BakedContentTest, testing::Values(0, 1));

TEST(BakedContent, TheGlobalNumbersFillEveryFieldOfTheirRow) {
  const std::string bytes = Baked("GlobalConfig");
  int rows = 0;
  ConfigTable::ReadRecords(std::as_bytes(std::span(bytes)), [&](ByteReader& record) {
    ++rows;
    std::vector<std::int32_t> numbers;
    // Fields have no fixed width, so they must be read in order: numbers 0 to 12, the array, then
    // numbers 13 to 17. A row with fields left over fails the AtEnd check.
    for (int field = 0; field < 13; ++field) numbers.push_back(BinaryExtension::Read7BitEncodedInt32(record));
    const auto balances = BinaryExtension::ReadIntArray(record);
    for (int field = 0; field < 5; ++field) numbers.push_back(BinaryExtension::Read7BitEncodedInt32(record));
    EXPECT_TRUE(record.AtEnd());
    EXPECT_GE(balances.size(), 2u);
    EXPECT_GT(numbers[1], 0);           // the stamina cap
    EXPECT_GT(numbers[2], 0);           // the regrow time
    EXPECT_LE(numbers[3], numbers[1]);  // a stage costs no more stamina than the cap
    EXPECT_GT(numbers[10], 0);          // the free gift's interval
  });
  // Without this count an empty table would pass, since the checks above run once per record.
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace stelvane
