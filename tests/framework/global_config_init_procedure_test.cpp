/*
 * Feeds binary GlobalConfig tables to the start-up procedure and checks the resulting
 * GlobalSetting, or the halt when a table is unusable. Row and Table build the bytes, the
 * fixture's Load runs the procedure until it settles, and the tests then look at the setting and
 * at the halt. A good table runs the completion; a broken one stops the game, never completes and
 * leaves the setting at its defaults.
 */
#include "framework/procedures/global_config_init_procedure.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/composition/game_halt.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/config/global_setting.hpp"
#include "systems_fixture.hpp"

namespace stelvane {
namespace {

/// One table row; `extra` goes after the last field, as a newer table might add.
std::vector<std::uint8_t> Row(std::int32_t growMinutes, std::int32_t freeGemHours, std::vector<std::int32_t> balances,
                              std::int32_t reviveGems, bool extra = false) {
  // The fields carry no names, so the order of these calls is the format and has to match the
  // order in which the reader takes them.
  ConfigRecordWriter row;
  row.Int(1).Int(30).Int(growMinutes).Int(5).Int(2).Int(6).Int(10).Int(50).Int(20).Int(100).Int(freeGemHours);
  row.Int(30).Int(3).IntArray(balances).Int(3).Int(90).Int(reviveGems).Int(60).Int(40);
  if (extra) row.String("a later column").Int(7);
  return row.Bytes();
}

std::string Table(const std::vector<std::vector<std::uint8_t>>& rows) {
  std::vector<std::uint8_t> bytes;
  for (const auto& row : rows) {
    // Each record is preceded by its length in bytes, which lets a reader skip columns it doesn't
    // know and find the next record.
    ConfigRecordWriter::AppendVarint(bytes, static_cast<std::uint32_t>(row.size()));
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return std::string(bytes.begin(), bytes.end());
}

class GlobalConfigTest : public SystemsFixture {
 protected:
  GlobalConfigTest() {
    container.BindInstance(&halt);
    container.Bind<GlobalSetting>();
    container.Bind<GlobalConfigInitProcedure>();
  }
  /// Loads the table as start-up does; true when the completion ran.
  bool Load() {
    // Stays false if the procedure halts, because the completion is then never called.
    bool completed = false;
    container.Resolve<GlobalConfigInitProcedure>()->LoadCommonConfig([&] { completed = true; });
    EXPECT_FALSE(completed) << "completed inside the call";
    Settle();
    return completed;
  }
  const GlobalSetting& Setting() { return *container.Resolve<GlobalSetting>(); }

  GameHalt halt{log};
};

TEST_F(GlobalConfigTest, ReadsEveryFieldConvertsDurationsAndTheLastRecordStands) {
  // The first row carries a column this reader does not know; the second must still start where it should.
  AddAsset("GlobalConfig", Table({Row(1, 1, {1, 2}, 1, true), Row(5, 24, {500, 25, 9}, 15)}));
  ASSERT_TRUE(Load());
  // Durations come out in seconds: 5 minutes become 300 and 24 hours 86400. Of the balances {500,
  // 25, 9} the first two are kept and the third is ignored.
  const GlobalSetting expected{30, 300, 5, 2, 6, 10, 50, 20, 100, 86400, 30, 3, 500, 25, 3, 90, 15, 60, 40};
  EXPECT_EQ(Setting(), expected);
  EXPECT_FALSE(halt.Stopped());
}

struct BrokenTable {
  const char* name;
  std::optional<std::string> table;  // none: no such asset
  const char* why;                   // a piece of the message
};

// GoogleTest finds this by name lookup and prints the case's name instead of its raw bytes.
void PrintTo(const BrokenTable& table, std::ostream* out) { *out << table.name; }

std::vector<BrokenTable> BrokenTables() {
  auto truncated = Row(5, 24, {500, 25}, 15);
  // Cut before Table adds the length, so the prefix agrees with the shortened record and it is the
  // last fields that run out of bytes.
  truncated.resize(truncated.size() - 3);
  auto badVarint = Row(5, 24, {500, 25}, 15);
  // Goes in after the one-byte first field. All five bytes have the continuation bit set, so the
  // number would need a sixth byte, more than a 32-bit value can take.
  badVarint.insert(badVarint.begin() + 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  std::string lengthPastEnd = Table({Row(5, 24, {500, 25}, 15)});
  // The record is short enough for a one-byte length, so this makes it claim four bytes more than
  // the table holds.
  lengthPastEnd[0] = static_cast<char>(lengthPastEnd[0] + 4);
  // The last case overflows on conversion: 40,000,000 minutes are 2,400,000,000 seconds, above the
  // 32-bit limit of 2,147,483,647.
  return {
      {"Missing", std::nullopt, "did not load"},
      {"NoRecords", "", "no records"},
      {"FieldPastItsRecord", Table({truncated}), "runs past"},
      {"RecordPastTheTable", lengthPastEnd, "runs past"},
      {"VarintWithASixthByte", Table({badVarint}), "7 bit encoded int is invalid."},
      {"OneStartingBalance", Table({Row(5, 24, {500}, 15)}), "starting balances"},
      {"NoRegrowTime", Table({Row(0, 24, {500, 25}, 15)}), "regrow time"},
      {"RegrowTimeBeyondSeconds", Table({Row(40'000'000, 24, {500, 25}, 15)}), "does not fit"},
  };
}

class BrokenGlobalConfigTest : public GlobalConfigTest, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenGlobalConfigTest, StopsTheGameNamingTheTableAndLeavesTheSettingAlone) {
  // No value means the asset isn't there at all, which differs from the empty but present table of
  // NoRecords.
  if (GetParam().table) AddAsset("GlobalConfig", *GetParam().table);
  EXPECT_FALSE(Load());
  EXPECT_TRUE(halt.Stopped());
  EXPECT_NE(halt.Message().find("GlobalConfig"), std::string::npos) << halt.Message();
  EXPECT_NE(halt.Message().find(GetParam().why), std::string::npos) << halt.Message();
  EXPECT_EQ(Setting(), GlobalSetting{});
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenGlobalConfigTest, ::testing::ValuesIn(BrokenTables()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stelvane
