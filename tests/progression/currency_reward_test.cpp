/*
 * Covers the currency balances, the reward table, the stash shown in the UI and the free gems.
 * Balances are stored as text in the save, so many tests write a save key directly and then ask
 * the systems how they read it. CurrencySystem reports changes through two signals that the
 * fixture collects in separate lists, and RewardSystem pays out through the currencies. Time is
 * moved by hand with AdvanceSeconds.
 */
#include <cmath>

#include "economy_run.hpp"

namespace stelvane {
namespace {

using Currency = CurrencyType;

// Keeps the two signals apart, because a silent grant fires one of them and not the other.
struct Heard {
  std::vector<std::pair<Currency, double>> changed, immediate;
};

class CurrencyTest : public EconomyTest {
 protected:
  // The subscriptions begin before the test body, so balances written there through the systems
  // are heard as well.
  void SetUp() override {
    run = Start();
    run->bus->Subscribe<CurrencyValueChangedSignal>(owner.GetHandle(), [this](const CurrencyValueChangedSignal& s) {
      heard.changed.emplace_back(s.Type, s.CurrencyValue);
    });
    run->bus->Subscribe<CurrencyChangedImmediateSignal>(
        owner.GetHandle(),
        [this](const CurrencyChangedImmediateSignal& s) { heard.immediate.emplace_back(s.Type, s.CurrencyValue); });
  }
  CurrencySystem& Currencies() { return run->Get<CurrencySystem>(); }

  // Members are destroyed in reverse order, so owner ends its subscriptions while the run and its
  // bus still exist.
  std::unique_ptr<EconomyRun> run;
  engine::SlotTable ownerSlots;
  engine::Lifetime owner{ownerSlots};
  Heard heard;
};

TEST_F(CurrencyTest, StartingBalancesAreWrittenOnceAndASavedZeroStays) {
  Currencies().Initialize(500, 50);
  EXPECT_EQ(run->Save().LoadString("currency_1"), "500");
  EXPECT_EQ(run->Save().LoadString("currency_2"), "50");
  ASSERT_TRUE(Currencies().Sub(Currency::Gold, 500));
  // Gold stands at a saved 0, which counts as a balance and not as a missing one; otherwise the
  // player would be given 800 after spending everything.
  Currencies().Initialize(800, 80);
  EXPECT_EQ(Currencies().Get(Currency::Gold), 0);
  EXPECT_EQ(Currencies().Get(Currency::Gem), 50);
}

TEST_F(CurrencyTest, BalanceTextsThatAreNotFiniteNumbersReadAsZero) {
  // Spaces around a number are accepted, but trailing letters spoil the whole text: "12abc" is 0,
  // not 12. "1e999" is too large for a double and is treated like the infinities.
  const struct {
    const char* text;
    double balance;
  } cases[] = {{"300", 300}, {"12.5", 12.5}, {" 7 ", 7}, {"1e+21", 1e21}, {"", 0},     {"abc", 0},
               {"12abc", 0}, {"nan", 0},     {"inf", 0}, {"-inf", 0},     {"1e999", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    run->Save().SaveString("currency_1", c.text);
    EXPECT_EQ(Currencies().Get(Currency::Gold), c.balance);
  }
  // The next change writes a valid text again.
  run->Save().SaveString("currency_1", "nan");
  // The unreadable balance counts as 0, so 0 + 5 is saved as "5" and the nan does not spread.
  Currencies().Add(Currency::Gold, 5, false);
  EXPECT_EQ(run->Save().LoadString("currency_1"), "5");
}

TEST_F(CurrencyTest, AddAndSubChangeOnlyWhatTheyMayAndSignalInOrder) {
  run->Save().SaveString("currency_2", "10");
  // The rows build on one another from a balance of 10, so their order matters. Subtracting zero
  // or a negative succeeds without a change, while NaN or more than the balance is refused: 10.5
  // from 10 fails, then 10 from 10 leaves 0. The answer column is read only for subtractions.
  const struct {
    bool add;
    double value;
    bool answer;
    double balance;
    bool fires;
  } steps[] = {
      {true, 0, true, 10, false},        {true, -5, true, 10, false},     {true, NAN, true, 10, false},
      {true, INFINITY, true, 10, false}, {false, 0, true, 10, false},     {false, -3, true, 10, false},
      {false, NAN, false, 10, false},    {false, 10.5, false, 10, false}, {false, 10, true, 0, true},
      {true, 9.5, true, 9.5, true},      {false, 10, false, 9.5, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << (step.add ? "add " : "sub ") << step.value);
    // Cleared for each step, so the counts below belong to this step alone.
    heard = {};
    if (step.add) {
      Currencies().Add(Currency::Gem, step.value, true);
    } else {
      EXPECT_EQ(Currencies().Sub(Currency::Gem, step.value), step.answer);
    }
    EXPECT_EQ(Currencies().Get(Currency::Gem), step.balance);
    EXPECT_EQ(heard.immediate.size(), step.fires ? 1u : 0u);
    EXPECT_EQ(heard.changed.size(), step.fires ? 1u : 0u);
    // The signal carries the new balance, not the difference: subtracting 10 from 10 reports 0.
    if (step.fires) EXPECT_EQ(heard.changed[0].second, step.balance);
  }
}

TEST_F(CurrencyTest, ASilentGrantFiresOnlyTheImmediateSignalUntilTheNotice) {
  run->Save().SaveString("currency_1", "0");
  run->Get<RewardSystem>().AssignReward(RewardType::Gold, 100);
  run->Get<RewardSystem>().AssignReward({{RewardType::Gem, 3}, {RewardType::None, 9}, {RewardType::Gold, 1}});
  EXPECT_EQ(Currencies().Get(Currency::Gold), 101);
  EXPECT_EQ(Currencies().Get(Currency::Gem), 3);
  EXPECT_TRUE(heard.changed.empty());
  // Four rewards were assigned but the None entry pays nothing, leaving gold 100, gem 3 and gold
  // 1.
  EXPECT_EQ(heard.immediate.size(), 3u);
  // One notice covers both gold grants by sending the current balance of 101.
  Currencies().SendNotice(Currency::Gold);
  ASSERT_EQ(heard.changed.size(), 1u);
  EXPECT_EQ(heard.changed[0], std::make_pair(Currency::Gold, 101.0));
}

TEST_F(CurrencyTest, ASpellRewardWithoutTheSpellServiceIsReportedNotLostSilently) {
  run->Get<RewardSystem>().AssignReward(RewardType::Magic, 6.7);
  ASSERT_EQ(run->errors.size(), 1u);
  // The amount 6.7 is cut down to spell 6, not rounded to 7. The space after the digit keeps a
  // longer number such as 67 from matching.
  EXPECT_NE(run->errors[0].find("spell 6 "), std::string::npos) << run->errors[0];
}

// The fields are written without names, so their order and types have to match what the table
// reader expects: id, gold per gem as text, two task amounts as text, then a whole number.
ConfigRecordWriter GoldRow(int id, const char* perGem, const char* task1, const char* task2, int task3) {
  ConfigRecordWriter row;
  row.Int(id).String(perGem).String(task1).String(task2).Int(task3);
  return row;
}

class RewardTest : public EconomyTest {};

TEST_F(RewardTest, TheRewardRowIsTheStagesOwnOrTheLast) {
  const std::string table = PackTable(
      {GoldRow(1, "100", "1K", "2K", 5), GoldRow(2, "150", "1.5K", "3K", 6), GoldRow(3, "200", "2K", "4K", 7)});
  const struct {
    int stage;
    const char* perGem;
    double task1;
    // Stages 7 and 0 have no row of their own and both fall back to the last one, row 3. Amounts
    // with a K are read as thousands: "1.5K" gives 1500.
    int task3;
  } cases[] = {{1, "100", 1000, 5}, {2, "150", 1500, 6}, {3, "200", 2000, 7}, {7, "200", 2000, 7}, {0, "200", 2000, 7}};
  auto run = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    RewardSystem& rewards = run->Get<RewardSystem>();
    // The span only views the string's bytes, so table has to stay alive and unchanged during the
    // call. The same system reads every case, so each read must replace the row before it.
    ASSERT_TRUE(rewards.ReadGoldStageConfig(std::span(reinterpret_cast<const std::byte*>(table.data()), table.size()),
                                            c.stage));
    EXPECT_EQ(rewards.Gem2Gold(), c.perGem);
    EXPECT_EQ(rewards.Task1RewardGold(), c.task1);
    EXPECT_EQ(rewards.Task3RewardGem(), c.task3);
  }
}

TEST_F(RewardTest, ADamagedTableKeepsTheRowAndStartUpGoesOn) {
  std::string table = PackTable({GoldRow(1, "100", "1K", "2K", 5)});
  table += "\x30\x01";  // a record that claims 48 bytes and has one
  AddAsset("GoldStageConfig", table);
  auto run = Start();
  run->Save().SaveInt("stage_current_1", 2);
  ASSERT_TRUE(run->Await(run->Get<RewardSystem>().Initialize()));
  // The first record is intact, yet no value is taken from a table that breaks off later.
  EXPECT_EQ(run->Get<RewardSystem>().Gem2Gold(), std::nullopt);
  ASSERT_EQ(run->errors.size(), 1u);
  // Rows are counted from 0 in this message: the broken record is the second one and is reported
  // as 1.
  EXPECT_EQ(run->errors[0], "[ZR] - 文件损坏或格式错误：行 1 声明长度 48 超出剩余数据。");
}

TEST_F(RewardTest, AMissingTableIsLoggedAndStartUpGoesOn) {
  auto run = Start();
  // No asset was added, so the load has nothing to find; initialization still has to complete
  // instead of holding up the start.
  ASSERT_TRUE(run->Await(run->Get<RewardSystem>().Initialize()));
  EXPECT_FALSE(run->errors.empty());
}

TEST_F(RewardTest, AWonStageReadsTheNextStagesRow) {
  AddAsset("GoldStageConfig", PackTable({GoldRow(1, "100", "1K", "2K", 5), GoldRow(2, "150", "1.5K", "3K", 6)}));
  auto run = Start();
  run->Save().SaveInt("stage_current_1", 1);
  ASSERT_TRUE(run->Await(run->Get<RewardSystem>().Initialize()));
  EXPECT_EQ(run->Get<RewardSystem>().Task2RewardGold(), 2000);
  // The new stage is saved before the signal fires, since the row to read is chosen by the saved
  // stage.
  run->Save().SaveInt("stage_current_1", 2);
  run->bus->Fire(StageWonSignal{nullptr, false});
  // The row is read again in response to the signal, so the run must settle before the new value
  // is checked.
  run->Settle();
  EXPECT_EQ(run->Get<RewardSystem>().Task2RewardGold(), 3000);
}

TEST_F(RewardTest, TheStashAddsGoldAndGemsAndClearsToZero) {
  auto run = Start();
  RewardSystem& rewards = run->Get<RewardSystem>();
  // Before anything is stashed there is no stash at all, which differs from the cleared one at the
  // end, where the amounts are zero.
  EXPECT_FALSE(rewards.GetStashUIReward());
  rewards.StashRewardForUI(RewardType::Gold, 120);
  rewards.StashRewardForUI(RewardType::Gold, 240);  // the extra of a rewarded video
  // A spell has no place in the stash: gold stays at 120 + 240 = 360 and gems at 0.
  rewards.StashRewardForUI(RewardType::Magic, 3);
  ASSERT_TRUE(rewards.GetStashUIReward());
  EXPECT_EQ(rewards.GetStashUIReward()->Gold, 360);
  EXPECT_EQ(rewards.GetStashUIReward()->Gem, 0);
  rewards.ClearStashReward();
  EXPECT_EQ(rewards.GetStashUIReward()->Gold, 0);
}

TEST_F(RewardTest, IconAddresses) {
  EXPECT_EQ(RewardSystem::GetRewardItemAssetPath({RewardType::Gold, 5}), "Common/Gold");
  EXPECT_EQ(RewardSystem::GetRewardItemAssetPath({RewardType::Gem, 5}), "Common/Gem");
  // For a spell the amount is its number and picks the icon, while for gold and gems it has no
  // influence on the address.
  EXPECT_EQ(RewardSystem::GetRewardItemAssetPath({RewardType::Magic, 6}), "MagicIcon/Magic_Icon_6");
  EXPECT_EQ(RewardSystem::GetRewardItemAssetPath({RewardType::None, 6}), "");
}

TEST_F(RewardTest, TheFreeClaimStaysClosedForItsIntervalAcrossRestartsAndNeverCountsBelowZero) {
  {
    auto run = Start();
    run->Save().SaveString("currency_2", "0");
    EXPECT_EQ(run->Get<RewardSystem>().GetFreeGemRemainSeconds(), 0);
    EXPECT_FALSE(run->Get<RewardSystem>().GetLatestGemReceivedTime());
    run->Get<RewardSystem>().ReceiveFreeGems();
    run->Frame();
    EXPECT_EQ(run->Get<CurrencySystem>().Get(Currency::Gem), 10);
  }
  // One second short of the 86400 second interval, so the next run must still report 1.
  AdvanceSeconds(86399);
  {
    auto run = Start();
    EXPECT_EQ(run->Get<RewardSystem>().GetFreeGemRemainSeconds(), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(run->Get<RewardSystem>().GetFreeGemRemainSeconds(), 0);
    // The clock now stands two days before the claim, which would leave 86400 + 172800 = 259200
    // seconds; the wait is held to one full interval instead.
    AdvanceSeconds(-3 * 86400);  // the clock set back
    EXPECT_EQ(run->Get<RewardSystem>().GetFreeGemRemainSeconds(), 86400);
  }
}

TEST_F(RewardTest, FreeGemsByVideoCountTowardTheDailyLimit) {
  auto run = Start();
  run->Save().SaveString("currency_2", "0");
  for (int i = 0; i < 2; ++i) run->Get<RewardSystem>().ReceiveFreeGemsByAd();
  // Each video pays 20 gems, twice the 10 of the plain claim, and adds one to the day's flag
  // count.
  EXPECT_EQ(run->Get<CurrencySystem>().Get(Currency::Gem), 40);
  EXPECT_EQ(run->Get<FlagSystem>().GetFlagCount(DailyFlagScene::FreeGems, 0), 2);
}

}  // namespace
}  // namespace stelvane
