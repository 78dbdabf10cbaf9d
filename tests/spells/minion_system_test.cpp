/*
 * Feeds hand-built config tables to the minion system and checks what it loads, and when it halts
 * the game. Each table is stored as the MinionConfig asset before Initialize runs, since that is
 * where the system gets its records. Good tables must leave the halt flag clear, while broken ones
 * must set it and still let Initialize finish. The hit speed test needs no table and works on a
 * bare MinionInfo.
 */
#include "battle/minion/minion_system.hpp"

#include <gtest/gtest.h>

#include "spells_fixture.hpp"

namespace stelvane {
namespace {

// The order of the calls is the record's field layout. The type is derived from the id, so id 7
// gives type 1.
ConfigRecordWriter MinionRecord(int id, int speed, float hitSpeedChange, std::vector<std::int32_t> angles) {
  return ConfigRecordWriter()
      .Int(id)
      .Int(id % 3)
      .Int(speed)
      .Float(0.8f)
      .Float(0.25f)
      .Float(hitSpeedChange)
      .IntArray(angles);
}

class MinionSystemTest : public SpellsFixture {
 protected:
  // A failed ASSERT here returns from Load only, so the calling test still goes on.
  void Load(const ConfigTableWriter& table) {
    AddAsset("MinionConfig", table.Text());
    ASSERT_TRUE(Run(Minions().Initialize()));
  }
};

TEST_F(MinionSystemTest, ListsTheKindsInTableOrderAndLooksThemUpById) {
  const std::vector<std::uint8_t> extra = {9, 9};
  // The ids are unsorted, so sorting them would fail the order check. The second record also has
  // equal angles and two surplus bytes, and neither may halt the load or upset the record after
  // it.
  Load(ConfigTableWriter()
           .Add(MinionRecord(7, 3, -0.5f, {90, 270, 45}))
           .Add(MinionRecord(2, 4, 0.5f, {180, 180}).Raw(extra))
           .Add(MinionRecord(5, 2, 0.0f, {120, 240})));
  std::vector<int> ids;
  for (const MinionInfo* info : Minions().GetMinionList()) ids.push_back(info->Id);
  EXPECT_EQ(ids, (std::vector<int>{7, 2, 5}));
  EXPECT_EQ(Minions().GetMinion(2), Minions().GetMinionList()[1]);
  EXPECT_FALSE(Minions().GetMinion(3));

  const MinionInfo& first = *Minions().GetMinion(7);
  EXPECT_EQ(first.MinionType, 1);
  EXPECT_EQ(first.BaseSpeed, 3);
  EXPECT_FLOAT_EQ(first.BaseScale, 0.8f);
  EXPECT_FLOAT_EQ(first.SizeChange, 0.25f);
  EXPECT_EQ(first.MinMoveAngle, 90);  // a third angle is ignored
  EXPECT_EQ(first.MaxMoveAngle, 270);
  EXPECT_FALSE(halt.Stopped());
}

TEST_F(MinionSystemTest, TheHitSpeedIsTheChangedSpeedRoundedUp) {
  struct Case {
    int speed;
    float change;
    int hitSpeed;
  };
  // The change is a fraction of the speed: 3 at -0.5 gives 1.5, rounded up to 2, and 7 at 0.1
  // gives 7.7, so 8.
  for (const Case& test : std::vector<Case>{{3, -0.5f, 2}, {4, 0.5f, 6}, {5, 0.0f, 5}, {3, -1.0f, 0}, {7, 0.1f, 8}}) {
    MinionInfo info;
    info.BaseSpeed = test.speed;
    info.HitSpeedChange = test.change;
    EXPECT_EQ(info.HitSpeed(), test.hitSpeed) << test.speed << " " << test.change;
  }
}

struct BrokenMinions {
  std::string what;
  // With nullopt no asset is added at all, which differs from adding an unreadable table.
  std::optional<std::string> table;
};

class BrokenMinionsTest : public MinionSystemTest, public ::testing::WithParamInterface<BrokenMinions> {};

TEST_P(BrokenMinionsTest, StopTheGameInsteadOfWaitingForever) {
  if (GetParam().table) AddAsset("MinionConfig", *GetParam().table);
  ASSERT_TRUE(Run(Minions().Initialize()));
  EXPECT_TRUE(halt.Stopped());
}

// CutRecord ends after three integers, before the floats and the angles. The lambda turns each
// what into the test's name suffix, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenMinionsTest,
    ::testing::Values(
        BrokenMinions{"Missing", std::nullopt},
        BrokenMinions{"OneAngle", ConfigTableWriter().Add(MinionRecord(1, 3, 0, {90})).Text()},
        BrokenMinions{"RepeatedId",
                      ConfigTableWriter().Add(MinionRecord(1, 3, 0, {0, 1})).Add(MinionRecord(1, 3, 0, {0, 1})).Text()},
        BrokenMinions{"CutRecord", ConfigTableWriter().Add(ConfigRecordWriter().Int(1).Int(0).Int(3)).Text()}),
    [](const auto& info) { return info.param.what; });

}  // namespace
}  // namespace stelvane
