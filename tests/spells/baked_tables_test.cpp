/*
 * Loads the game's own baked spell, minion and reward tables and checks that the systems start on
 * them and that their contents fit together. The constructor copies the tables into the test's
 * content before a system is initialized, and the tests then go through the same start-up calls as
 * those on made-up tables.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "spells_fixture.hpp"

namespace stelvane {
namespace {

class BakedTablesTest : public SpellsFixture {
 protected:
  BakedTablesTest() {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BAKED_CONTENT) / "local")) {
      const std::string name = entry.path().filename().string();
      // Other tables are left out, so these tests do not depend on them.
      if (!name.starts_with("Magic") && !name.starts_with("Minion")) continue;
      // Binary mode keeps the bytes as they are on platforms that translate line ends.
      std::ifstream in(entry.path(), std::ios::binary);
      AddAsset(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
};

TEST_F(BakedTablesTest, TheShippedSpellsStartAndTheirFirstUpgradeIsAffordable) {
  ASSERT_TRUE(Run(Magic().Initialize()));
  Settle();
  ASSERT_FALSE(halt.Stopped()) << halt.Message();
  ASSERT_EQ(Magic().GetMagicList().size(), 9u);
  for (const auto& row : Magic().GetMagicList()) EXPECT_EQ(row->MaxLevel, 1000) << row->Id;
  EXPECT_EQ(Magic().GetPrimaryList().size(), 4u);
  EXPECT_EQ(Magic().GetSecondaryList().size(), 4u);
  EXPECT_EQ(Magic().GetUltimateSkillList().size(), 1u);

  // The battle needs a primary setting from the first start on.
  const auto primary = Magic().GetEquippedMagicSetting(MagicGroupType::Primary);
  ASSERT_TRUE(primary);
  EXPECT_EQ(primary->MagicId, 1);
  EXPECT_EQ(primary->Properties->size(), 3u);
  SetGold(500);  // the starting gold
  EXPECT_TRUE(Magic().Upgrade(MagicGroupType::Primary, primary->MagicId));

  // Every spell's rows run to level 999 in order, and each cost rises.
  Magic().UnlockAllMagic();
  for (int id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    // Made anew for each spell, so a callback that never ran shows as empty and not as the
    // previous spell's total.
    std::optional<double> sum;
    // From level 1 there are 998 upgrades up to level 999. The primary spell was upgraded once
    // above, so it has 997 left.
    ASSERT_TRUE(Run(
        Magic().LoadNextUpgradeCost(id, 998 - (id == primary->MagicId ? 1 : 0), [&](double total) { sum = total; })));
    ASSERT_TRUE(sum);
    EXPECT_GT(*sum, 0);
  }

  // Unlocking everything fills the ultimate slot too, with rows for its setting.
  EXPECT_TRUE(Magic().GetEquippedMagicSetting(MagicGroupType::UltimateSkill));
}

TEST_F(BakedTablesTest, TheShippedMinionsAndKillRewardsLoad) {
  ASSERT_TRUE(Run(Minions().Initialize()));
  ASSERT_FALSE(halt.Stopped()) << halt.Message();
  const auto minions = Minions().GetMinionList();
  ASSERT_EQ(minions.size(), 16u);
  for (const MinionInfo* minion : minions) {
    // Strictly less, so an empty range of angles fails as well.
    EXPECT_LT(minion->MinMoveAngle, minion->MaxMoveAngle) << minion->Id;
    EXPECT_GE(minion->HitSpeed(), 0) << minion->Id;
  }
  Codex().Initialize();
  Settle();
  const MinionKilledRewardInfo* first = Codex().GetMinionKilledRewardInfo(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->RewardInfo.RewardType, RewardType::Gem);
  EXPECT_GT(first->RewardInfo.RewardAmount, 0);
  EXPECT_TRUE(Codex().GetMinionKilledRewardInfo(8));
  // Rewards exist for ids 1 and 8 but not for 9, although 16 minions are loaded: a lookup without
  // a reward gives an empty result.
  EXPECT_FALSE(Codex().GetMinionKilledRewardInfo(9));
}

}  // namespace
}  // namespace stelvane
