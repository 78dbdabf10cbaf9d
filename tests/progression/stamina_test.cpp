#include "economy_run.hpp"

namespace stelvane {
namespace {

class StaminaTest : public EconomyTest {
 protected:
  /// A saved state as a pause would leave it: points and grow time, stamped now.
  void SaveState(EconomyRun& run, int points, int growTime) {
    run.Save().SaveInt("stamina_value", points);
    run.Save().SaveInt("stamina_grow_time", growTime);
    run.Save().SaveString("stamina_offline_time", std::to_string(clock.NowMilliseconds() / 1000));
    run.Frame();
  }
  static StaminaSystem& Stamina(EconomyRun& run) { return run.Get<StaminaSystem>(); }
};

TEST_F(StaminaTest, AnAbsenceRegrowsWholePointsAndCarriesTheRest) {
  const struct {
    int points, growTime;
    std::int64_t away;
    int expectPoints, expectGrowTime;
    bool ticking;
  } cases[] = {
      {5, 0, 1000, 8, 100, true},      // 3 points and 100 s toward the next
      {29, 0, 36000, 30, 0, false},    // capped at the maximum; full stops the clock
      {35, 10, 1000, 35, 110, false},  // above the maximum nothing is added, the carry still counts
      {5, 250, 100, 5, 300, true},     // the carry never makes the countdown negative
      {5, 40, -7200, 5, 40, true},     // a clock set back takes nothing
      {0, 0, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " away " << c.away);
    std::filesystem::remove_all(folder.Path() / "data");
    {
      auto run = Start();
      SaveState(*run, c.points, c.growTime);
    }
    AdvanceSeconds(c.away);
    auto run = Start();
    Stamina(*run).Initialize(30, 10, 300);
    EXPECT_EQ(Stamina(*run).StaminaPoint(), c.expectPoints);
    EXPECT_EQ(Stamina(*run).GrowTime(), c.expectGrowTime);
    EXPECT_EQ(Stamina(*run).IsTicking(), c.ticking);
    EXPECT_GE(Stamina(*run).GetRemainTime(), 0.0f);
  }
}

TEST_F(StaminaTest, TheFirstStartIsFullAndAPauseBeforeStartWritesNothing) {
  auto run = Start();
  Stamina(*run).OnApplicationPause(true);
  Stamina(*run).OnApplicationQuit();
  EXPECT_FALSE(run->Save().HasKey("stamina_value"));
  Stamina(*run).Initialize(30, 10, 300);
  EXPECT_EQ(run->Save().LoadInt("stamina_value"), 30);
  EXPECT_EQ(run->Save().LoadString("stamina_offline_time"), "1700000000");
  EXPECT_FALSE(Stamina(*run).IsTicking());
}

TEST_F(StaminaTest, SpendingAndGrantingFireTheirEventsAndSwitchTheClock) {
  auto run = Start();
  Stamina(*run).Initialize(30, 10, 300);
  std::vector<std::string> heard;
  engine::SlotTable slots;
  engine::Lifetime owner(slots);
  Stamina(*run).OnSpChanged.Add(owner.GetHandle(),
                                [&](int value) { heard.push_back("changed " + std::to_string(value)); });
  Stamina(*run).OnSpZero.Add(owner.GetHandle(), [&] { heard.push_back("zero"); });
  Stamina(*run).OnSpFulled.Add(owner.GetHandle(), [&] { heard.push_back("full"); });

  EXPECT_FALSE(Stamina(*run).SubSp(31));
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(Stamina(*run).SubSp(20));
  ASSERT_TRUE(Stamina(*run).SubSp(10));
  EXPECT_EQ(heard, (std::vector<std::string>{"changed 20", "changed 10", "zero"}));
  EXPECT_TRUE(Stamina(*run).IsTicking());
  heard.clear();
  Stamina(*run).AddSp(28);
  Stamina(*run).AddSp(5);
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 33);
  EXPECT_FALSE(Stamina(*run).IsTicking());
  EXPECT_EQ(heard, (std::vector<std::string>{"changed 28", "changed 5", "full"}));
  ASSERT_TRUE(Stamina(*run).SubSp(5));
  EXPECT_TRUE(Stamina(*run).IsTicking());
  EXPECT_EQ(Stamina(*run).GrowTime(), 0);
  EXPECT_EQ(run->Save().LoadInt("stamina_value"), 28);
}

TEST_F(StaminaTest, APointTakesTheIntervalPlusOneStepsOfASecond) {
  auto run = Start();
  Stamina(*run).Initialize(30, 10, 3);
  ASSERT_TRUE(Stamina(*run).SubSp(2));
  int ticks = 0;
  engine::SlotTable slots;
  engine::Lifetime owner(slots);
  Stamina(*run).OnSpTimeTick.Add(owner.GetHandle(), [&] { ++ticks; });
  // A frame is at most a tenth of a second, so a step of a second takes ten of them.
  for (int step = 1; step <= 3; ++step) {
    for (int i = 0; i < 9; ++i) run->Frame(0.1);
    EXPECT_EQ(Stamina(*run).GrowTime(), step - 1) << "a step before a second has passed";
    run->Frame(0.1);
    EXPECT_EQ(Stamina(*run).GrowTime(), step);
  }
  EXPECT_EQ(Stamina(*run).GetRemainTime(), 0.0f);
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 28) << "the step in which the grow time reaches the interval only counts";
  for (int i = 0; i < 10; ++i) run->Frame(0.1);
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 29);
  EXPECT_EQ(Stamina(*run).GrowTime(), 0);
  EXPECT_EQ(ticks, 3);
}

TEST_F(StaminaTest, APauseAndReturnPayTheTimeAwayOnce) {
  auto run = Start();
  Stamina(*run).Initialize(30, 10, 300);
  ASSERT_TRUE(Stamina(*run).SubSp(10));
  Stamina(*run).OnApplicationPause(true);
  run->Frame();
  AdvanceSeconds(650);
  Stamina(*run).OnApplicationPause(false);
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 22);
  EXPECT_EQ(Stamina(*run).GrowTime(), 50);
  Stamina(*run).OnApplicationPause(false);  // a second return without a pause pays nothing more
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 22);
}

TEST_F(StaminaTest, AKilledRunNeverPaysTheSameTimeTwice) {
  {
    auto run = Start();
    Stamina(*run).Initialize(30, 10, 300);
    ASSERT_TRUE(Stamina(*run).SubSp(20));
    Stamina(*run).OnApplicationQuit();
  }
  AdvanceSeconds(900);
  // The absence is paid, the frame is saved, and the process dies before it can quit.
  RunAndKill([](EconomyRun& run) {
    run.Get<StaminaSystem>().Initialize(30, 10, 300);
    run.Frame();
  });
  auto run = Start();
  Stamina(*run).Initialize(30, 10, 300);
  EXPECT_EQ(Stamina(*run).StaminaPoint(), 13) << "the 900 s away were paid again";
}

TEST_F(StaminaTest, AKilledRunDoesNotCountItsPlayingTimeAsAnAbsence) {
  {
    auto run = Start();
    Stamina(*run).Initialize(30, 10, 300);
    ASSERT_TRUE(Stamina(*run).SubSp(20));
    run->Frame();
  }
  // An hour of play regrows by the clock of the frames; then the process dies.
  RunAndKill([this](EconomyRun& run) {
    StaminaSystem& stamina = run.Get<StaminaSystem>();
    stamina.Initialize(30, 10, 300);
    for (int second = 0; second < 3600; ++second) {
      AdvanceSeconds(1);
      run.Frame(0.05);
      run.Frame(0.05);
      for (int i = 0; i < 9; ++i) run.Frame(0.1);
    }
  });
  AdvanceSeconds(3600);  // the child's clock was its own copy
  auto run = Start();
  Stamina(*run).Initialize(30, 10, 300);
  const int regrown = Stamina(*run).StaminaPoint() - 10;
  EXPECT_GE(regrown, 11);
  EXPECT_LE(regrown, 12) << "the hour of play was paid as an absence too";
}

TEST_F(StaminaTest, ATakenPriceAndWhatItBoughtAreSavedInTheSameFrame) {
  // A quick collect: the stamina and the gold change in one call, so a kill keeps both or neither.
  RunAndKill([](EconomyRun& run) {
    run.Get<StaminaSystem>().Initialize(30, 10, 300);
    run.Get<CurrencySystem>().Initialize(0, 0);
    run.Frame();
    ASSERT_TRUE(run.Get<StaminaSystem>().SubSp(15));
    run.Get<RewardSystem>().AssignReward(RewardType::Gold, 4800);
  });
  auto run = Start();
  EXPECT_EQ(run->Save().LoadInt("stamina_value"), 30);
  EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gold), 0);
}

}  // namespace
}  // namespace stelvane
