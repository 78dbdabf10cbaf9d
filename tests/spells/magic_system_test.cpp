/*
 * Tests how spells are loaded, unlocked, equipped and upgraded, using config tables written by the
 * tests and a save store. A test first adds the catalogue and the level tables and sets saved
 * values, then calls Start(), which runs the initialization and lets pending work finish. Level
 * rows come in chunks of 100, and a row can be read only while its chunk is held, so many tests
 * check which chunks are in memory. Progress lives in save keys for a spell's level, a slot's
 * spell and the mark for a new spell, and changes are announced on the signal bus.
 */
#include "spells/magic_system.hpp"

#include <gtest/gtest.h>

#include "battle/stage/stage_info.hpp"
#include "spells_fixture.hpp"

namespace stelvane {
namespace {

class MagicSystemTest : public SpellsFixture {
 protected:
  // The assertion demands that initialization finishes, also where a test feeds it broken tables.
  // A failure leaves only this helper, not the test that called it.
  void Start() {
    ASSERT_TRUE(Run(Magic().Initialize()));
    Settle();
  }
  // Keeps the order of the rows, since the order in the catalogue decides which spell fills an
  // empty slot.
  std::vector<int> Ids(const std::vector<MagicInfo*>& rows) {
    std::vector<int> ids;
    for (const MagicInfo* row : rows) ids.push_back(row->Id);
    return ids;
  }
  // A missing key reads as 0, the same as a locked spell. Tests that must tell the two apart ask
  // HasKey.
  int SavedLevel(int magicId) { return Save().LoadInt(fmt::format("magic_lv_{}", magicId), 0); }
  // The signal carries a pointer to a local object, so Settle() runs before that object goes out
  // of scope.
  void Win(int stageId) {
    StageInfo stage;
    stage.StageId = stageId;
    bus.Fire(StageWonSignal{&stage, false});
    Settle();
  }
  /// A catalogue of one default spell per slot, each with levels up to 1000.
  void OneSpellPerSlot() {
    // Spells 1, 5 and 9 belong to the primary, secondary and ultimate slots, in that order.
    AddCatalogue({{1}, {5}, {9}});
    for (int id : {1, 5, 9}) AddAllLevels(id, 1000);
  }
};

TEST_F(MagicSystemTest, ReadsEachSpellsLevelRowWithItsOwnParameters) {
  AddCatalogue({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}});
  // Lists what follows the damage in each spell's row, in reading order. The type belongs to the
  // spell and not to the name: ChargingTime is a float for spells 5 and 8 but an integer for spell
  // 9.
  const std::map<int, std::vector<std::pair<std::string, MagicPropertyValueType>>> expected = {
      {1, {{"AttackInterval", MagicPropertyValueType::Float}, {"BulletCount", MagicPropertyValueType::Int}}},
      {2,
       {{"AttackInterval", MagicPropertyValueType::Float},
        {"ScatteringAngle", MagicPropertyValueType::Int},
        {"Duration", MagicPropertyValueType::Float}}},
      {3,
       {{"AttackInterval", MagicPropertyValueType::Float},
        {"BulletSize", MagicPropertyValueType::Float},
        {"DamageFrequency", MagicPropertyValueType::Float}}},
      {4,
       {{"AttackInterval", MagicPropertyValueType::Float},
        {"Duration", MagicPropertyValueType::Float},
        {"DamageFrequency", MagicPropertyValueType::Float}}},
      {5,
       {{"BulletCount", MagicPropertyValueType::Int},
        {"BulletSize", MagicPropertyValueType::Float},
        {"ChargingTime", MagicPropertyValueType::Float}}},
      {6, {{"AttackInterval", MagicPropertyValueType::Float}, {"BulletCount", MagicPropertyValueType::Int}}},
      {7, {{"AttackInterval", MagicPropertyValueType::Float}, {"BulletSize", MagicPropertyValueType::Float}}},
      {8,
       {{"AttackInterval", MagicPropertyValueType::Float},
        {"ChargingTime", MagicPropertyValueType::Float},
        {"DamageFrequency", MagicPropertyValueType::Float}}},
      {9,
       {{"ChargingTime", MagicPropertyValueType::Int},
        {"BulletSize", MagicPropertyValueType::Float},
        {"Duration", MagicPropertyValueType::Float}}},
  };
  for (int id = 1; id <= 9; ++id) {
    ConfigTableWriter table;
    // Level 1 has a suffixed damage; the extra bytes after the fields are skipped.
    ConfigRecordWriter first;
    // The level comes first, then the cost and the damage as text. Both get the same text, so the
    // checks below show that the damage becomes 1500 while the cost stays "1.5K".
    first.Int(1).String("1.5K").String("1.5K");
    for (const auto& [name, type] : expected.at(id)) {
      if (type == MagicPropertyValueType::Float) {
        // 0.25 has an exact binary form, so the check below can compare it as a double without a
        // tolerance.
        first.Float(0.25f);
      } else {
        first.Int(7);
      }
    }
    const std::vector<std::uint8_t> extra = {1, 2, 3};
    // The second record follows the padded one. Were the extra bytes not skipped, level 2 would
    // not be readable.
    table.Add(first.Raw(extra)).Add(LevelRecord(id, 2, "20"));
    AddAsset(fmt::format("MagicUpgradeConfig_{}_0", id), table.Text());
  }
  Start();
  for (int id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    const auto row = Magic().GetMagicLevel(id, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelId, 1);
    EXPECT_EQ(row->UpgradeCost, "1.5K");  // kept as text
    const auto& properties = *row->Properties;
    // One more than the list above, which leaves out the damage that opens every row.
    ASSERT_EQ(properties.size(), expected.at(id).size() + 1);
    EXPECT_EQ(properties[0], (MagicProperty{1, 1500.0, "Damage"}));
    for (std::size_t k = 1; k < properties.size(); ++k) {
      // Indexes count from 1 and the damage takes the first. For spell 6, the entry at k = 2 has
      // index 3 and is named by the expected list's entry 1, BulletCount.
      EXPECT_EQ(properties[k].Index, static_cast<int>(k) + 1);
      EXPECT_EQ(properties[k].PropertyName, expected.at(id)[k - 1].first);
      EXPECT_EQ(properties[k].ValueType(), expected.at(id)[k - 1].second);
      EXPECT_EQ(properties[k].AsDouble(), properties[k].ValueType() == MagicPropertyValueType::Float ? 0.25 : 7.0);
    }
    EXPECT_TRUE(Magic().GetMagicLevel(id, 2));
  }
  EXPECT_FALSE(halt.Stopped());
}

TEST_F(MagicSystemTest, UnlockStagesFollowTheUserTypeAtLoading) {
  // Each stage pair has one entry per kind of user: type 1 takes the first, 5, and type 0 the
  // second, 8. The bundle spell has the same pair to show that it is ignored there.
  const std::vector<SpellRow> rows = {
      {1}, {2, MagicUnlockType::ByStage, {5, 8}}, {3, MagicUnlockType::ByBundle, {5, 8}}};
  for (const auto& [userType, byStage] : std::vector<std::pair<int, int>>{{0, 8}, {1, 5}}) {
    SCOPED_TRACE(userType);
    Save().SaveInt("utype", userType);
    AddCatalogue(rows);
    // A new system for each round, because the user type takes effect when the catalogue is
    // loaded.
    auto magic = container.Instantiate<MagicSystem>();
    ASSERT_TRUE(Run(magic->Initialize()));
    EXPECT_EQ(magic->GetMagicInfo(2)->UnlockStage, byStage);
    EXPECT_EQ(magic->GetMagicInfo(3)->UnlockStage, 0);
    EXPECT_EQ(magic->GetMagicInfo(1)->UnlockStage, 0);
  }
}

struct BrokenCatalogue {
  std::string what;
  // Without a value no catalogue is added at all, which is the case of the missing table.
  std::optional<std::string> catalogue;
};
std::string Catalogue(std::vector<ConfigRecordWriter> records) {
  ConfigTableWriter table;
  for (const auto& record : records) table.Add(record);
  return table.Text();
}
// The order of the calls is the order of the fields in a record: id, slot group, unlock type,
// stages and a last number.
ConfigRecordWriter CatalogueRecord(int id, int group, int unlock, std::vector<std::int32_t> stages) {
  return ConfigRecordWriter().Int(id).Int(group).Int(unlock).IntArray(stages).Int(1000);
}

class BrokenCatalogueTest : public MagicSystemTest, public ::testing::WithParamInterface<BrokenCatalogue> {};

// Start() already fails if initialization never ends, so a broken table has to do both: let it
// finish and stop the game.
TEST_P(BrokenCatalogueTest, StopsTheGameInsteadOfWaitingForever) {
  if (GetParam().catalogue) AddAsset("MagicConfig", *GetParam().catalogue);
  Start();
  EXPECT_TRUE(halt.Stopped());
}

const std::vector<std::uint8_t> kLongVarint = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
// Each case breaks one rule: an id used twice, one unlock stage where a pair is needed, spell 1
// put in slot 2, an id with no spell behind it, a record that ends after two fields. The name
// function uses the label as part of the test name, so labels may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenCatalogueTest,
    ::testing::Values(BrokenCatalogue{"Missing", std::nullopt},
                      BrokenCatalogue{"RepeatedId",
                                      Catalogue({CatalogueRecord(1, 1, 0, {}), CatalogueRecord(1, 1, 0, {})})},
                      BrokenCatalogue{"OneUnlockStage", Catalogue({CatalogueRecord(1, 1, 1, {3})})},
                      BrokenCatalogue{"SlotOfAnotherBehaviour", Catalogue({CatalogueRecord(1, 2, 0, {})})},
                      BrokenCatalogue{"UnknownSpell", Catalogue({CatalogueRecord(12, 1, 0, {})})},
                      BrokenCatalogue{"CutRecord", Catalogue({ConfigRecordWriter().Int(1).Int(1)})},
                      BrokenCatalogue{"LongVarint", Catalogue({ConfigRecordWriter().Raw(kLongVarint)})}),
    [](const auto& info) { return info.param.what; });

TEST_F(MagicSystemTest, ADamagedLevelTableStopsStartUpInsteadOfLeavingItWaiting) {
  AddCatalogue({{1}});
  // The record ends after the level, before the cost and the damage. The catalogue itself is
  // sound, so the stop must come from the level table.
  AddAsset("MagicUpgradeConfig_1_0", ConfigTableWriter().Add(ConfigRecordWriter().Int(1)).Text());
  Start();
  EXPECT_TRUE(halt.Stopped());
}

TEST_F(MagicSystemTest, TheFirstStartUnlocksWhatItMayAndEquipsTheFirstOfEachSlot) {
  // Spell 2 has unlock stage 0 and so opens at the first start, while spell 3 has to wait for
  // stage 4. Of the two open primary spells, 2 stands before 1 in the catalogue and gets the slot.
  AddCatalogue({{3, MagicUnlockType::ByStage, {4, 4}},
                {2, MagicUnlockType::ByStage, {0, 0}},
                {1},
                {4, MagicUnlockType::ByBundle, {}},
                {5, MagicUnlockType::ByBundle, {}},
                {6, MagicUnlockType::ByBundle, {}},
                {9}});
  for (int id : {1, 2, 9}) AddAllLevels(id, 100);
  Start();
  EXPECT_EQ(Ids(Magic().GetPrimaryList()), (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(Ids(Magic().GetSecondaryList()), (std::vector<int>{5, 6}));
  for (const auto& row : Magic().GetMagicList()) {
    SCOPED_TRACE(row->Id);
    const bool unlocked = row->Id == 1 || row->Id == 2 || row->Id == 9;
    EXPECT_EQ(row->IsUnlock, unlocked);
    // An unlock is saved as level 1 at once; locked spells read as 0.
    EXPECT_EQ(SavedLevel(row->Id), unlocked ? 1 : 0);
    EXPECT_EQ(row->IsEquipped, row->Id == 2 || row->Id == 9);
  }
  EXPECT_EQ(Magic().GetEquippedMagic(MagicGroupType::Primary)->Id, 2);
  EXPECT_EQ(Save().LoadInt("magic_current_3"), 9);
  // The all-bundle slot stays empty.
  EXPECT_FALSE(Save().HasKey("magic_current_2"));
  // An empty slot gives no spell and no battle setting, so callers have to test both results.
  EXPECT_FALSE(Magic().GetEquippedMagic(MagicGroupType::Secondary));
  EXPECT_FALSE(Magic().GetEquippedMagicSetting(MagicGroupType::Secondary));
  EXPECT_TRUE(Magic().GetEquippedMagicSetting(MagicGroupType::Primary));
}

// The saved level, the last level the table holds, and the chunks expected in memory after the
// start.
struct StartLevel {
  int level;
  int lastLevel;
  std::vector<int> held;
};
class StartLevelTest : public MagicSystemTest, public ::testing::WithParamInterface<StartLevel> {};

// Chunk 0 holds levels 1 to 100 and chunk 1 levels 101 to 200. Level 150 needs chunk 1 alone, but
// at level 100 the next upgrade's row, 101, is in chunk 1, so both are held.
TEST_P(StartLevelTest, HoldsTheChunkOfTheLevelAndTheNextOneAtAChunksEnd) {
  AddCatalogue({{1}});
  AddAllLevels(1, GetParam().lastLevel);
  Save().SaveInt("magic_lv_1", GetParam().level);
  Start();
  EXPECT_EQ(Magic().GetHeldChunkIds(1), GetParam().held);
  EXPECT_EQ(Magic().GetMagicInfo(1)->CurrentLevel, GetParam().level);
  EXPECT_TRUE(Magic().GetMagicInfo(1)->IsUnlock);
  EXPECT_TRUE(Magic().GetCurrentMagicLevel(1));
  EXPECT_FALSE(halt.Stopped());
}

// The last case is a spell whose final chunk ends at its level: there is no next chunk to wait for.
INSTANTIATE_TEST_SUITE_P(Levels, StartLevelTest,
                         ::testing::Values(StartLevel{1, 1000, {0}}, StartLevel{99, 1000, {0}},
                                           StartLevel{100, 1000, {0, 1}}, StartLevel{150, 1000, {1}},
                                           StartLevel{200, 1000, {1, 2}}, StartLevel{100, 100, {0}}));

TEST_F(MagicSystemTest, ASlotKeyNamingAnotherSlotsSpellLeavesThatSlotUnmarked) {
  AddCatalogue({{1}, {2}, {5}});
  for (int id : {1, 2, 5}) AddAllLevels(id, 100);
  Save().SaveInt("magic_lv_1", 3);
  Save().SaveInt("magic_lv_2", 1);
  // The key of slot 1 names spell 5, which belongs to slot 2. The slot is then neither repaired
  // nor given a default: spells 1 and 2 stay unmarked in spite of their saved levels, and no rows
  // are loaded for them.
  Save().SaveInt("magic_current_1", 5);
  Start();
  for (int id : {1, 2}) {
    EXPECT_FALSE(Magic().GetMagicInfo(id)->IsUnlock);
    EXPECT_FALSE(Magic().GetMagicInfo(id)->IsEquipped);
    EXPECT_TRUE(Magic().GetHeldChunkIds(id).empty());
  }
  EXPECT_TRUE(Magic().GetMagicInfo(5)->IsUnlock);
}

TEST_F(MagicSystemTest, AGrantedSpellIsUnlockedOnceAndStaysUnlockedInASlotWithNoneEquipped) {
  AddCatalogue({{1}, {5, MagicUnlockType::ByBundle}, {6, MagicUnlockType::ByBundle}});
  for (int id : {1, 5, 6}) AddAllLevels(id, 100);
  Start();
  // An id outside the catalogue is refused, and so is a spell already unlocked. Neither refusal
  // may set the mark for a new spell.
  EXPECT_FALSE(Magic().UnlockMagic(12));
  EXPECT_FALSE(Magic().UnlockMagic(1));  // unlocked at the first start
  EXPECT_FALSE(Save().HasKey("magic_new_mark"));

  // The level is saved and the row marked within the call; the level rows are looked up only after
  // Settle(). The slot stays empty, as a grant does not equip.
  ASSERT_TRUE(Magic().UnlockMagic(5));
  EXPECT_EQ(SavedLevel(5), 1);
  EXPECT_TRUE(Magic().GetMagicInfo(5)->IsUnlock);
  EXPECT_FALSE(Magic().GetMagicInfo(5)->IsEquipped);
  Settle();
  EXPECT_TRUE(Save().LoadBool("magic_new_mark"));
  EXPECT_TRUE(Magic().GetMagicLevel(5, 1));
  Magic().ClearMagicNewMark();
  EXPECT_FALSE(Magic().UnlockMagic(5));
  EXPECT_FALSE(Save().HasKey("magic_new_mark"));

  // The next start still shows the paid-for spell as unlocked, with its rows, though its slot is empty.
  auto next = container.Instantiate<MagicSystem>();
  // The second system reads the same save store, which stands for the next start of the game.
  // Spell 6 was never granted and stays locked.
  ASSERT_TRUE(Run(next->Initialize()));
  EXPECT_TRUE(next->GetMagicInfo(5)->IsUnlock);
  EXPECT_FALSE(next->GetMagicInfo(6)->IsUnlock);
  EXPECT_TRUE(next->GetMagicLevel(5, 1));
  EXPECT_FALSE(next->GetEquippedMagic(MagicGroupType::Secondary));
}

TEST_F(MagicSystemTest, AWinUnlocksTheStageSpellsItReachesAndEquipsOnlyIntoAnEmptySlot) {
  // Winning stage 5 opens the spells set at stages 3, 5, 5 and 2, and leaves those at 6 and 9.
  // Spells 5 to 7 all wait for a stage, so the secondary slot is empty until the win.
  AddCatalogue({{1},
                {2, MagicUnlockType::ByStage, {3, 3}},
                {3, MagicUnlockType::ByStage, {5, 5}},
                {4, MagicUnlockType::ByStage, {6, 6}},
                {5, MagicUnlockType::ByStage, {5, 5}},
                {6, MagicUnlockType::ByStage, {2, 2}},
                {7, MagicUnlockType::ByStage, {9, 9}}});
  for (int id = 1; id <= 7; ++id) AddAllLevels(id, 100);
  Start();
  // Recording starts before the win, so an equip signal sent for the automatic choice would be
  // caught. None is expected.
  const auto& equipped = Record<MagicEquippedSignal>();
  Win(5);
  for (int id : {2, 3, 5, 6}) {
    EXPECT_EQ(SavedLevel(id), 1) << id;
    EXPECT_TRUE(Magic().GetMagicInfo(id)->IsUnlock) << id;
    EXPECT_TRUE(Magic().GetMagicLevel(id, 1)) << id;
  }
  for (int id : {4, 7}) EXPECT_FALSE(Save().HasKey(fmt::format("magic_lv_{}", id))) << id;
  EXPECT_EQ(Magic().GetEquippedMagic(MagicGroupType::Primary)->Id, 1);    // the slot had a spell
  // Spell 6 opens at an earlier stage, 2, but the place in the catalogue decides and not the
  // stage.
  EXPECT_EQ(Magic().GetEquippedMagic(MagicGroupType::Secondary)->Id, 5);  // the first in catalogue order
  EXPECT_FALSE(Magic().GetMagicInfo(6)->IsEquipped);
  EXPECT_TRUE(equipped.empty());
  EXPECT_TRUE(Save().LoadBool("magic_new_mark"));

  // A repeated win must not write level 1 over progress: the saved 7 has to stand.
  Save().SaveInt("magic_lv_2", 7);
  Win(5);
  EXPECT_EQ(SavedLevel(2), 7);
}

TEST_F(MagicSystemTest, EquippingSavesAnnouncesAndMarksOneSpellPerSlot) {
  AddCatalogue({{1}, {2}, {5}});
  for (int id : {1, 2, 5}) AddAllLevels(id, 100);
  Start();
  auto& equipped = Record<MagicEquippedSignal>();
  Magic().Equip(MagicGroupType::Primary, 2);
  // Equipping the spell already in the slot is not filtered out; it is announced again, hence two
  // signals.
  Magic().Equip(MagicGroupType::Primary, 2);
  EXPECT_EQ(Save().LoadInt("magic_current_1"), 2);
  EXPECT_FALSE(Magic().GetMagicInfo(1)->IsEquipped);
  EXPECT_TRUE(Magic().GetMagicInfo(2)->IsEquipped);
  // Spell 5 sits in another slot, so a change in the primary slot must leave its mark alone.
  EXPECT_TRUE(Magic().GetMagicInfo(5)->IsEquipped);
  ASSERT_EQ(equipped.size(), 2u);
  EXPECT_EQ(equipped[1].Group, MagicGroupType::Primary);
  EXPECT_EQ(equipped[1].MagicId, 2);
}

TEST_F(MagicSystemTest, UnlockingEverythingFillsOnlyTheEmptySlots) {
  // Spell 2 comes first but is locked at the start, so spell 1 takes the primary slot and keeps
  // it. The secondary slot has only bundle spells; once all are unlocked it goes to 6, which
  // stands before 5.
  AddCatalogue({{2, MagicUnlockType::ByBundle}, {1}, {6, MagicUnlockType::ByBundle}, {5, MagicUnlockType::ByBundle}});
  for (int id : {1, 2, 5, 6}) AddAllLevels(id, 100);
  Start();
  Magic().UnlockAllMagic();
  for (int id : {1, 2, 5, 6}) EXPECT_TRUE(Magic().GetMagicInfo(id)->IsUnlock) << id;
  EXPECT_EQ(Magic().GetEquippedMagic(MagicGroupType::Primary)->Id, 1);
  EXPECT_EQ(Magic().GetEquippedMagic(MagicGroupType::Secondary)->Id, 6);
}

TEST_F(MagicSystemTest, ABattleSettingSharesTheRowsParametersAndCarriesTheConstants) {
  AddCatalogue({{1}, {7}, {9}});
  for (int id : {1, 7, 9}) AddAllLevels(id, 300);
  SetGold(1e9);
  Start();
  const auto primary = Magic().GetEquippedMagicSetting(MagicGroupType::Primary);
  ASSERT_TRUE(primary);
  EXPECT_EQ(primary->MagicId, 1);
  // Compares the pointers, not the contents: the setting shares the row's list instead of copying
  // it.
  EXPECT_EQ(primary->Properties, Magic().GetCurrentMagicLevel(1)->Properties);  // the very list
  ASSERT_TRUE(primary->ConstantProperties);
  EXPECT_EQ(*primary->ConstantProperties, (std::vector<MagicProperty>{{1, std::int32_t{10}, ""}}));
  EXPECT_FALSE(Magic().GetEquippedMagicSetting(MagicGroupType::Secondary)->ConstantProperties);
  EXPECT_FALSE(Magic().GetEquippedMagicSetting(MagicGroupType::UltimateSkill)->ConstantProperties);

  // The setting outlives the chunk of its row.
  ASSERT_TRUE(Run(Magic().LoadNextUpgradeCost(1, 150, nullptr)));
  // An upgrade by several levels is refused unless the target row is held, so the rows are loaded
  // first. No callback is passed because only the loading matters here.
  ASSERT_TRUE(Magic().Upgrade(1, 150));
  Settle();
  // Level 1 + 150 = 151 lies in chunk 1, so chunk 0 is dropped and the row of level 1 can no
  // longer be read.
  EXPECT_EQ(Magic().GetHeldChunkIds(1), (std::vector<int>{1}));
  EXPECT_FALSE(Magic().GetMagicLevel(1, 1));
  // The setting shares ownership of the parameter list, so the damage of level 1 stays readable
  // after its chunk is gone.
  EXPECT_EQ((*primary->Properties)[0].AsDouble(), 2.0);
}

TEST_F(MagicSystemTest, LevelsAreServedBelowTheBoundOnlyAndNeverLoadedByALookUp) {
  AddCatalogue({{1}});
  AddAllLevels(1, 1000);
  // 999 is the highest level served. Its chunk, number 9, holds levels 901 to 1000, so the refusal
  // of 1000 below comes from the bound and not from a missing row.
  Save().SaveInt("magic_lv_1", 999);
  SetGold(1e12);
  Start();
  EXPECT_TRUE(Magic().GetMagicLevel(1, 999));
  EXPECT_FALSE(Magic().GetMagicLevel(1, 1000));  // the table holds it, the bound does not
  EXPECT_FALSE(Magic().GetMagicLevel(1, 0));
  EXPECT_FALSE(Magic().GetMagicLevel(1, 500));  // not held
  EXPECT_FALSE(Magic().GetMagicLevel(2, 1));    // not in the catalogue
  // There is gold in plenty, so only the bound can stop the upgrade.
  EXPECT_FALSE(Magic().CanUpgrade(1));
  EXPECT_FALSE(Magic().Upgrade(MagicGroupType::Primary, 1));
  EXPECT_EQ(Gold(), 1e12);
  // The lookup of level 500 has not pulled in its chunk.
  EXPECT_EQ(Magic().GetHeldChunkIds(1), (std::vector<int>{9}));
}

TEST_F(MagicSystemTest, AnUpgradePaysItsCostExactlyOnce) {
  OneSpellPerSlot();
  Start();
  auto& upgraded = Record<MagicUpgradedSignal>();
  // Enough for level 2 and one short of level 3 after that, so a cost taken twice, or a check
  // against the wrong level, shows at once.
  SetGold(CostOf(2) + CostOf(3) - 1);
  EXPECT_TRUE(Magic().CanUpgrade(1));
  ASSERT_TRUE(Magic().Upgrade(MagicGroupType::Primary, 1));
  EXPECT_EQ(Gold(), CostOf(3) - 1);
  EXPECT_EQ(SavedLevel(1), 2);
  EXPECT_EQ(Magic().GetMagicInfo(1)->CurrentLevel, 2);
  EXPECT_EQ(upgraded.size(), 1u);

  // One gold short of the next level: nothing moves.
  EXPECT_FALSE(Magic().CanUpgrade(1));
  EXPECT_FALSE(Magic().Upgrade(MagicGroupType::Primary, 1));
  EXPECT_EQ(Gold(), CostOf(3) - 1);
  EXPECT_EQ(SavedLevel(1), 2);
  EXPECT_EQ(upgraded.size(), 1u);
}

TEST_F(MagicSystemTest, SeveralLevelsAtOnceTakeNoGoldAndAnnounceOnce) {
  OneSpellPerSlot();
  Save().SaveInt("magic_lv_1", 45);
  SetGold(5);
  Start();
  auto& upgraded = Record<MagicUpgradedSignal>();
  // Zero and negative steps are refused, so this call can neither stand still nor take levels
  // away.
  EXPECT_FALSE(Magic().Upgrade(1, 0));
  EXPECT_FALSE(Magic().Upgrade(1, -3));
  ASSERT_TRUE(Magic().Upgrade(1, 10));
  EXPECT_EQ(SavedLevel(1), 55);
  EXPECT_EQ(Magic().GetMagicInfo(1)->CurrentLevel, 55);
  // Ten levels make one signal, not ten, and the gold of 5 is left alone.
  EXPECT_EQ(upgraded.size(), 1u);
  EXPECT_EQ(Gold(), 5);
  // Level 55 + 100 = 155 lies in chunk 1. Only chunk 0 was held at the start, and no Settle() has
  // run since that would let another one arrive.
  EXPECT_FALSE(Magic().Upgrade(1, 100));  // its row is not held
  EXPECT_EQ(SavedLevel(1), 55);
}

// The level before a single upgrade and the chunks held once the loading has settled.
struct UpgradeFrom {
  int from;
  std::vector<int> held;
};
class UpgradeFromTest : public MagicSystemTest, public ::testing::WithParamInterface<UpgradeFrom> {};

TEST_P(UpgradeFromTest, PreloadsTheNextChunkPastTheMiddleAndDropsTheOneLeftBehind) {
  Save().SaveInt("magic_lv_1", GetParam().from);
  SetGold(1e9);
  AddCatalogue({{1}});
  AddAllLevels(1, 1000);
  Start();
  ASSERT_TRUE(Magic().Upgrade(MagicGroupType::Primary, 1));
  Settle();
  EXPECT_EQ(Magic().GetHeldChunkIds(1), GetParam().held);
}

// The upgrade from 50 reaches 51 and still holds only chunk 0; from 51 it reaches 52, which brings
// in the next one. From 99 it reaches 100, still in chunk 0, so both stay. From 100 it reaches 101
// and chunk 0 is dropped. The step from 151 to 152 repeats the pattern one chunk further on.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeFromTest,
                         ::testing::Values(UpgradeFrom{50, {0}}, UpgradeFrom{51, {0, 1}}, UpgradeFrom{98, {0, 1}},
                                           UpgradeFrom{99, {0, 1}}, UpgradeFrom{100, {1}}, UpgradeFrom{151, {1, 2}}));

TEST_F(MagicSystemTest, TheSummedCostLoadsTheChunksItNeeds) {
  OneSpellPerSlot();
  Save().SaveInt("magic_lv_1", 95);
  Start();
  // Empty until the callback runs, which tells "never called" apart from a sum of zero.
  std::optional<double> sum;
  ASSERT_TRUE(Run(Magic().LoadNextUpgradeCost(1, 10, [&](double total) { sum = total; })));
  double expected = 0;
  // The sum leaves out the current level, 95, and takes the ten after it, 96 to 105. Rows 101 to
  // 105 are in chunk 1, so it has to be loaded on the way.
  for (int level = 96; level <= 105; ++level) expected += CostOf(level);
  EXPECT_EQ(sum, expected);
  EXPECT_EQ(Magic().GetHeldChunkIds(1), (std::vector<int>{0, 1}));

  // Past the last row there is no answer.
  sum.reset();
  // 95 + 1000 = 1095 is beyond the last row, 1000. The task still finishes, but the callback is
  // not called; the reset above keeps the earlier sum from hiding that.
  ASSERT_TRUE(Run(Magic().LoadNextUpgradeCost(1, 1000, [&](double total) { sum = total; })));
  EXPECT_FALSE(sum);
}

TEST_F(MagicSystemTest, TheBadgesFollowTheGoldAndTheNewSpellMark) {
  AddCatalogue({{1}, {2, MagicUnlockType::ByBundle}});
  for (int id : {1, 2}) AddAllLevels(id, 100);
  Start();
  const auto notice = [&] { return Badges().GetRedPointCount(RedPointType::MagicNotice, 0); };
  SetGold(0);
  // Enough for level 2 and, after paying it, still for level 2 but not for level 3.
  Currency().Add(CurrencyType::Gold, 2 * CostOf(2) + 5, true);
  EXPECT_EQ(notice(), 1);
  // The badge of a single spell is brought up to date by this call, while the general notice
  // follows changes in gold.
  Magic().CheckUpgrade(1);
  EXPECT_EQ(Badges().GetRedPointCount(RedPointType::MagicUpgrade, 1), 1);

  ASSERT_TRUE(Magic().Upgrade(MagicGroupType::Primary, 1));  // judged on the old level while paying: it stays
  // Paying leaves CostOf(2) + 5. The notice is judged in that moment, with the spell still at
  // level 1, so level 2 still looks affordable.
  EXPECT_EQ(notice(), 1);
  Magic().CheckUpgrade(1);
  EXPECT_EQ(Badges().GetRedPointCount(RedPointType::MagicUpgrade, 1), 0);
  // One more gold prompts a new judgement, now against the cost of level 3, and the notice goes
  // out.
  Currency().Add(CurrencyType::Gold, 1, true);
  EXPECT_EQ(notice(), 0);

  // A new spell keeps the badge on although nothing can be paid.
  SetGold(0);
  ASSERT_TRUE(Magic().UnlockMagic(2));
  Settle();
  // The notice is set by hand, so the next step tests only that a change in gold does not clear it
  // while the new-spell mark is there.
  Badges().SetRedPointCount(RedPointType::MagicNotice, 0, 1);
  Currency().Add(CurrencyType::Gold, 1, true);
  EXPECT_EQ(notice(), 1);
  Magic().ClearMagicNewMark();
  // With the mark gone, the next change in gold judges by the gold alone, and 2 gold pays for
  // nothing.
  Currency().Add(CurrencyType::Gold, 1, true);
  EXPECT_EQ(notice(), 0);
}

}  // namespace
}  // namespace stelvane
