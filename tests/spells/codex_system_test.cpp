/*
 * Checks the codex, which has two halves: minions with their kill counts and rewards, kept in the
 * saves, and boss pictures that are won in battle and bought for gems, kept in a database file.
 * Start loads the minion table and then initializes the codex; after that, kills come in by direct
 * calls and boss pictures through signals on the bus. The tests read the results back from the
 * codex lists, the saves, the badges and the gem balance. Tests that take a table or the database
 * away do so before Start.
 */
#include "progression/codex_system.hpp"

#include <gtest/gtest.h>

#include "battle/minion/minion_killed_type.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "spells_fixture.hpp"

namespace stelvane {
namespace {

class CodexSystemTest : public SpellsFixture {
 protected:
  CodexSystemTest() {
    ConfigTableWriter minions;
    // The ids are out of order on purpose of the checks: the codex list keeps the table's order,
    // so index 0 is minion 3, index 1 is minion 1 and index 2 is minion 2.
    for (int id : {3, 1, 2}) {
      const std::vector<std::int32_t> angles = {0, 360};
      minions.Add(ConfigRecordWriter().Int(id).Int(0).Int(2).Float(1).Float(0).Float(0).IntArray(angles));
    }
    AddAsset("MinionConfig", minions.Text());
    ConfigTableWriter rewards;
    // Level 1 pays 5 gems at 10 kills. Level 2 pays 1.5K, which is 1500, at 30 kills and asks for
    // a reward video.
    rewards.Add(ConfigRecordWriter().Int(1).Int(10).String("5").Int(0));
    rewards.Add(ConfigRecordWriter().Int(2).Int(30).String("1.5K").Int(1));
    AddAsset("MinionRewardConfig", rewards.Text());
  }
  void Start() {
    EXPECT_TRUE(Run(Minions().Initialize()));
    Codex().Initialize();
    Settle();
  }
  void Kill(int minionId, int times, MinionKilledType type = MinionKilledType::ByStelvane) {
    for (int i = 0; i < times; ++i) Codex().CountKill(minionId, type);
  }
  // The default of -1 tells a minion that was never registered from one registered with 0 kills.
  int Kills(int minionId) { return Save().LoadInt(fmt::format("minion_kc_{}", minionId), -1); }
  int Badge(RedPointType type, int instance) { return Badges().GetRedPointCount(type, instance); }
  double Gems() { return Currency().Get(CurrencyType::Gem); }

  /// A phase that wins picture `image` with video `image` + 100, and next picture `next` with `next` + 100.
  static NormalStagePhaseInfo Phase(std::optional<int> image, std::optional<int> next,
                                    std::optional<int> hitVideo = std::nullopt) {
    NormalStagePhaseInfo phase;
    phase.QuorathImage = image;
    if (image) phase.QuorathVideo = *image + 100;
    phase.QuorathNextImage = next;
    if (next) phase.QuorathNextVideo = *next + 100;
    phase.HitVideo = hitVideo;
    return phase;
  }
  // The signal carries the addresses of a local boss and of the caller's phase, so listeners may
  // use them only during the call.
  void EndPhase(int bossId, int type, const StagePhaseInfo& phase) {
    QuorathInfo boss;
    boss.QuorathId = bossId;
    boss.QuorathType = type;
    bus.Fire(StagePhaseEndSignal{1, &boss, &phase});
  }
  /// The boss codex of a type as (boss, [(picture, video, hit video, bought)]).
  using Picture = std::tuple<int, int, int, bool>;
  std::vector<std::pair<int, std::vector<Picture>>> Codex(int type) {
    std::vector<std::pair<int, std::vector<Picture>>> bosses;
    for (const auto& boss : SpellsFixture::Codex().GetQuorathCodexList(type)) {
      // The reference points into the vector and is good only until the next boss is added, which
      // may move the elements.
      auto& pictures = bosses.emplace_back(boss->QuorathId, std::vector<Picture>{}).second;
      for (const auto& asset : boss->AssetInfos) {
        pictures.emplace_back(asset->ImageId, asset->VideoId, asset->HitVideoId, asset->HasBought);
      }
    }
    return bosses;
  }
  // The Codex(int) above hides the base class's function of the same name, so the plain form is
  // declared again here.
  CodexSystem& Codex() { return SpellsFixture::Codex(); }
};

TEST_F(CodexSystemTest, OnlyTheStelvanesKillsCountAndAKillRegisters) {
  Start();
  Kill(1, 2, MinionKilledType::BySelf);
  Kill(1, 3, MinionKilledType::ByOutOfBoundary);
  // Kills of another type neither count nor register the minion, so no key is written.
  EXPECT_EQ(Kills(1), -1);
  Kill(1, 1);
  EXPECT_EQ(Kills(1), 1);

  Codex().RegisterMinion(2);
  EXPECT_EQ(Kills(2), 0);
  Kill(2, 4);
  Codex().RegisterMinion(2);  // registered already: the count stays
  EXPECT_EQ(Kills(2), 4);

  const auto& list = Codex().GetMinionCodexList();
  ASSERT_EQ(list.size(), 3u);
  std::vector<std::tuple<int, bool, int, int>> entries;
  for (const auto& entry : list) {
    entries.emplace_back(entry->MinionId, entry->HasRegistered, entry->KilledCount, entry->TotalCount);
  }
  // The total of 10 is the kill target of the first reward level, shown for an unregistered minion
  // too.
  EXPECT_EQ(entries,
            (std::vector<std::tuple<int, bool, int, int>>{{3, false, 0, 10}, {1, true, 1, 10}, {2, true, 4, 10}}));

  // The list is the codex's own and follows registrations as they happen.
  Codex().RegisterMinion(3);
  EXPECT_TRUE(list[0]->HasRegistered);
  EXPECT_EQ(&Codex().GetMinionCodexList(), &list);
}

TEST_F(CodexSystemTest, EachKillRewardLevelPaysOnceWhenTheKillsReachIt) {
  Start();
  // One kill short of the first level.
  Kill(1, 9);
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 1), 0);
  Codex().ClaimMinionKilledReward(1);  // not earned yet: nothing is paid
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(Save().HasKey("minion_kr_lv_1"));

  Kill(1, 26);  // 35 kills reach both levels
  // The badge shows 1 although two levels are earned: it says that something can be claimed, not
  // how much.
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 1), 1);
  Codex().ClaimMinionKilledReward(1);
  EXPECT_EQ(Gems(), 5);
  // The saved number is the next level to claim, so it becomes 2 after the first claim and 3 after
  // the last.
  EXPECT_EQ(Save().LoadInt("minion_kr_lv_1"), 2);
  // Still lit, because 35 kills also cover the 30 of level 2.
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 1), 1);
  const auto& entry = *Codex().GetMinionCodexList()[1];
  EXPECT_EQ(entry.TotalCount, 30);
  ASSERT_TRUE(entry.RewardInfo);
  EXPECT_TRUE(entry.RewardInfo->NeedRewardVideo);

  Codex().ClaimMinionKilledReward(1);
  // 5 from the first level and 1500 from the second.
  EXPECT_EQ(Gems(), 1505);
  EXPECT_EQ(Save().LoadInt("minion_kr_lv_1"), 3);
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 1), 0);
  // Past the last level there is no target and no reward. The entry is a reference taken before
  // the claim and shows the change.
  EXPECT_EQ(entry.TotalCount, 0);
  EXPECT_FALSE(entry.RewardInfo);

  // No level 3: a claim changes nothing, and more kills light nothing.
  Codex().ClaimMinionKilledReward(1);
  Kill(1, 100);
  EXPECT_EQ(Gems(), 1505);
  EXPECT_EQ(Save().LoadInt("minion_kr_lv_1"), 3);
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 1), 0);
}

TEST_F(CodexSystemTest, WithoutARewardTableNoLevelIsEverOffered) {
  // The fixture has already written the table, so it is removed here, before the start can read
  // it.
  std::filesystem::remove(Content() / "local" / "MinionRewardConfig");
  Start();
  Kill(2, 50);
  EXPECT_EQ(Badge(RedPointType::CodexMinionItem, 2), 0);
  Codex().ClaimMinionKilledReward(2);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Codex().GetMinionCodexList()[2]->TotalCount, 0);
}

TEST_F(CodexSystemTest, PhaseEndsFillTheBossCodexOnceAndReportEveryTime) {
  Start();
  // A campaign boss: the first phase gives its current picture too, and a hit video for the next one.
  EndPhase(4, 1, Phase(11, 12, 901));
  EndPhase(4, 1, Phase(11, 12, 901));  // the same pictures again add no row
  // Picture 12 comes again, this time without a hit video: its row keeps 901 from before and only
  // 13 is new.
  EndPhase(4, 1, Phase(12, 13));
  EndPhase(6, 0, Phase(21, std::nullopt));
  EndPhase(6, 0, Phase(22, std::nullopt));
  EndPhase(7, 0, Phase(std::nullopt, std::nullopt));  // no picture: skipped

  EXPECT_EQ(Codex(1), (std::vector<std::pair<int, std::vector<Picture>>>{
                          {4, {{11, 111, 0, false}, {12, 112, 901, false}, {13, 113, 0, false}}}}));
  EXPECT_EQ(Codex(0),
            (std::vector<std::pair<int, std::vector<Picture>>>{{6, {{21, 121, 0, false}, {22, 122, 0, false}}}}));
  // Four rows for boss 4: the pictures 11, 12 and 13, and one for the hit video 901.
  EXPECT_EQ(Codex().GetQuorathIdListInCodex(1), (std::vector<int>{4, 4, 4, 4}));  // once per row
  EXPECT_EQ(Codex().GetQuorathIdListInCodex(0), (std::vector<int>{6, 6}));
  std::vector<int> pictures;
  for (const auto& asset : Codex().GetQuorathCodexImageList(4)) pictures.push_back(asset->ImageId);
  EXPECT_EQ(pictures, (std::vector<int>{11, 12, 13}));  // not the hit video's row
  EXPECT_TRUE(Codex().GetQuorathCodexImageList(7).empty());
  EXPECT_EQ(Badge(RedPointType::CodexQuorathItem, 4), 1);
  EXPECT_EQ(Badge(RedPointType::CodexQuorathItem, 6), 1);
  EXPECT_EQ(Badge(RedPointType::CodexQuorathItem, 7), 0);
  // A phase without a picture is an ordinary case and logs no error.
  EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(CodexSystemTest, ADeveloperWinRegistersEveryPhaseOfTheStage) {
  Start();
  QuorathInfo boss;
  boss.QuorathId = 8;
  StageInfo stage;
  stage.StageId = 3;
  stage.QuorathInfo = &boss;
  stage.StagePhaseList = {std::make_shared<NormalStagePhaseInfo>(Phase(31, std::nullopt)),
                          std::make_shared<NormalStagePhaseInfo>(Phase(32, std::nullopt))};
  bus.Fire(StageWonSignal{&stage, false});
  // With the flag false the win itself adds nothing to the codex.
  EXPECT_TRUE(Codex(0).empty());
  bus.Fire(StageWonSignal{&stage, true});
  EXPECT_EQ(Codex(0),
            (std::vector<std::pair<int, std::vector<Picture>>>{{8, {{31, 131, 0, false}, {32, 132, 0, false}}}}));
}

TEST_F(CodexSystemTest, APictureIsBoughtForItsGemsOnceWithItsHitVideo) {
  Start();
  EndPhase(4, 1, Phase(11, 12, 901));
  // The same picture, video and hit video that the phase above has won, not yet bought.
  QuorathCodexAssetInfo picture{12, 112, false, 901};

  // The price is 10, so 9 is one gem short; the refusal must leave both the gems and the flag as
  // they were.
  SetGems(9);
  EXPECT_FALSE(Codex().SaveToGallery(4, picture));
  EXPECT_EQ(Gems(), 9);
  EXPECT_FALSE(picture.HasBought);

  SetGems(10);
  EXPECT_TRUE(Codex().SaveToGallery(4, picture));
  EXPECT_EQ(Gems(), 0);
  // The caller's own copy is marked along with the codex row.
  EXPECT_TRUE(picture.HasBought);
  EXPECT_EQ(Codex(1),
            (std::vector<std::pair<int, std::vector<Picture>>>{{4, {{11, 111, 0, false}, {12, 112, 901, true}}}}));

  // Bought already: no second charge. A picture the codex does not hold is refused without charge.
  SetGems(10);
  EXPECT_TRUE(Codex().SaveToGallery(4, picture));
  QuorathCodexAssetInfo unknown{99, 199, false, 0};
  EXPECT_FALSE(Codex().SaveToGallery(4, unknown));
  // The copy passed in says it is bought, but boss 5 holds no such picture: the caller's flag
  // alone does not bring a yes.
  EXPECT_FALSE(Codex().SaveToGallery(5, picture));
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Codex().GetQuorathImageSaveCost(4, 12), 10);
}

TEST_F(CodexSystemTest, TheCodexLastsInTheDatabaseFile) {
  Start();
  EndPhase(6, 0, Phase(21, std::nullopt));
  QuorathCodexAssetInfo picture{21, 121, false, 0};
  SetGems(10);
  ASSERT_TRUE(Codex().SaveToGallery(6, picture));
  EXPECT_TRUE(std::filesystem::exists(paths.Data() / "game.db"));

  // A second codex object shares no members with the first, so the bought flag it shows has come
  // from storage.
  auto next = container.Instantiate<CodexSystem>();
  next->Initialize();
  const auto bosses = next->GetQuorathCodexList(0);
  ASSERT_EQ(bosses.size(), 1u);
  ASSERT_EQ(bosses[0]->AssetInfos.size(), 1u);
  EXPECT_TRUE(bosses[0]->AssetInfos[0]->HasBought);
}

TEST_F(CodexSystemTest, WithoutADatabaseTheBossCodexIsEmptyAndChargesNothing) {
  // A folder at this path cannot be opened as a database file. It has to be there before the
  // start.
  std::filesystem::create_directories(paths.Data() / "game.db");  // a folder where the file belongs
  Start();
  EndPhase(4, 1, Phase(11, 12, 901));
  EndPhase(6, 0, Phase(21, std::nullopt));
  EXPECT_TRUE(Codex(0).empty());
  EXPECT_TRUE(Codex(1).empty());
  EXPECT_TRUE(Codex().GetQuorathIdListInCodex(1).empty());
  EXPECT_TRUE(Codex().GetQuorathCodexImageList(4).empty());
  EXPECT_EQ(Badge(RedPointType::CodexQuorathItem, 4), 0);
  SetGems(50);
  QuorathCodexAssetInfo picture{12, 112, false, 901};
  // The picture was won above but could not be stored, so there is no row to buy and the 50 gems
  // stay.
  EXPECT_FALSE(Codex().SaveToGallery(4, picture));
  EXPECT_EQ(Gems(), 50);
  EXPECT_FALSE(picture.HasBought);

  // The minion half lives in the saves and goes on.
  Kill(3, 10);
  Codex().ClaimMinionKilledReward(3);
  // Ten kills reach the first level, which adds 5 gems to the 50.
  EXPECT_EQ(Gems(), 55);
}

}  // namespace
}  // namespace stelvane
