/*
 * Checks how the boss catalogue loads its table, hands out bosses and reports a broken table. A
 * test adds the table asset first and then runs Initialize, which reads it. Which bosses are used
 * up is kept in the save and not in the catalogue, so two catalogues over one save share the
 * marks. A bad table neither throws nor hangs: Initialize completes, and the reason is left in
 * Failure and in the log.
 */
#include "battle/quorath/quorath_system.hpp"

#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "framework/config/config_read_error.hpp"

namespace stelvane {
namespace {

class QuorathSystemTest : public BattleFixture {
 protected:
  // Returns void because ASSERT_TRUE needs a function without a result. A failure leaves only
  // Load, and the calling test runs on.
  void Load() { ASSERT_TRUE(Run(Quoraths().Initialize())); }
  // Asks until the catalogue answers null. Each answer marks its boss as used in the save, so
  // draining again for the same user type yields nothing.
  std::vector<int> HandOutAll() {
    std::vector<int> ids;
    while (const QuorathInfo* info = Quoraths().GetNextQuorath()) ids.push_back(info->QuorathId);
    return ids;
  }
};

TEST_F(QuorathSystemTest, HandsOutEachBossOfThePlayersTypeOnceInIdOrder) {
  // The pairs are id and type. Type 0 suits the player at first, so 3, 5 and 9 come in id order
  // although the rows hold 5, 3, 9.
  AddQuoraths({{5, 0}, {3, 0}, {4, 1}, {9, 0}, {7, 2}});
  Load();
  EXPECT_TRUE(Quoraths().HasAvailableQuorath());
  EXPECT_TRUE(Quoraths().HasAvailableQuorath());  // asking writes nothing
  EXPECT_FALSE(save->HasKey("qo_used_state_3"));
  EXPECT_EQ(Quoraths().GetNextQuorath()->QuorathId, 3);
  EXPECT_TRUE(save->LoadBool("qo_used_state_3"));

  // The marks are saves: a new catalogue goes on after the last boss handed out.
  const auto again = container.Instantiate<QuorathSystem>();
  ASSERT_TRUE(Run(again->Initialize()));
  std::vector<int> rest;
  while (const QuorathInfo* info = again->GetNextQuorath()) rest.push_back(info->QuorathId);
  EXPECT_EQ(rest, (std::vector<int>{5, 9}));
  EXPECT_FALSE(again->HasAvailableQuorath());

  // A player who turns into user type B draws from the other half; type 2 is never handed out.
  save->SaveInt("utype", 1);
  // The catalogue follows the changed user type without another Initialize.
  EXPECT_TRUE(Quoraths().HasAvailableQuorath());
  EXPECT_EQ(HandOutAll(), (std::vector<int>{4}));
  EXPECT_FALSE(Quoraths().HasAvailableQuorath());
  EXPECT_FALSE(save->HasKey("qo_used_state_7"));
}

TEST_F(QuorathSystemTest, ReadsTheRowsFieldsInTableOrder) {
  ConfigTableWriter table;
  const std::vector<std::int32_t> none;
  const std::vector<std::int32_t> one = {42};
  table.Add(ConfigRecordWriter().Int(1).Int(0).String("Glade").String("").String("BattleOwl").IntArray(none));
  // A longer record than its fields: the next row starts at the declared length.
  table.Add(ConfigRecordWriter().Int(2).Int(1).String("Reef").String("HomeReef").String("").IntArray(one).Int(99));
  AddAsset("QuorathConfig", table.Text());
  Load();
  const QuorathInfo& first = Quoraths().GetQuorathInfo(1);
  EXPECT_EQ(first.StageBackgroundName, "Glade");
  EXPECT_EQ(first.MainBGM, "");
  EXPECT_EQ(first.BattleBGM, "BattleOwl");
  EXPECT_EQ(Quoraths().GetQuorathInfo(2).MainBGM, "HomeReef");
  EXPECT_EQ(Quoraths().GetQuorathInfo(2).QuorathType, 1);
  EXPECT_EQ(Quoraths().GetQuorathHitSound(1), 0);
  // The list holds a single sound, so repeated asks must all answer 42.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Quoraths().GetQuorathHitSound(2), 42);
  EXPECT_THROW(Quoraths().GetQuorathInfo(3), std::out_of_range);
  EXPECT_THROW(Quoraths().GetQuorathHitSound(3), std::out_of_range);
}

// A case without bytes adds no asset at all. The reason is a fragment that the failure text must
// contain.
struct TableFault {
  const char* name;
  std::optional<std::string> bytes;
  const char* reason;
};

// Two identical rows, each readable by itself, so that only the shared id 8 is at fault.
std::string RepeatedRows() {
  ConfigTableWriter table;
  const std::vector<std::int32_t> none;
  for (int i = 0; i < 2; ++i)
    table.Add(ConfigRecordWriter().Int(8).Int(0).String("").String("").String("").IntArray(none));
  return table.Text();
}

class QuorathTableFaultTest : public BattleFixture, public testing::WithParamInterface<TableFault> {};

TEST_P(QuorathTableFaultTest, EndsStartUpWithTheTablesName) {
  if (GetParam().bytes) AddAsset("QuorathConfig", *GetParam().bytes);
  EXPECT_TRUE(Run(Quoraths().Initialize()));  // it ends instead of waiting for ever
  EXPECT_NE(Quoraths().Failure().find("the table QuorathConfig is unusable"), std::string::npos);
  EXPECT_NE(Quoraths().Failure().find(GetParam().reason), std::string::npos) << Quoraths().Failure();
  EXPECT_TRUE(Errored("QuorathConfig"));
}

// The case names become part of the test names, where GoogleTest allows only letters, digits and
// underscores. Cutting the table to its first 5 characters makes it end inside its data.
INSTANTIATE_TEST_SUITE_P(Faults, QuorathTableFaultTest,
                         testing::Values(TableFault{"missing", std::nullopt, "did not load"},
                                         TableFault{"truncated", RepeatedRows().substr(0, 5), "runs past the end"},
                                         TableFault{"repeated", RepeatedRows(), "the Quorath id 8 appears twice"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stelvane
