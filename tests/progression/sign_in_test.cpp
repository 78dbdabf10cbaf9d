/*
 * Checks the seven-day sign-in calendar against a clock that the tests move by hand. The fixture
 * fixes the time zone and packs a reward table, and Open builds a run over it with the stage
 * already saved. Tests then alternate CheckSignIn, which signs a day, with ReceiveReward, which
 * pays it, and move the clock in between. The table must be in place before Open, because the
 * sign-in system is initialized there.
 */
#include "economy_run.hpp"

namespace stelvane {
namespace {

ConfigRecordWriter Day(int day, std::vector<std::int32_t> types, std::vector<std::int32_t> amounts) {
  ConfigRecordWriter row;
  row.Int(day).IntArray(types).IntArray(amounts);
  return row;
}

class SignInTest : public EconomyTest {
 protected:
  SignInTest() : zone("WEST+3") {  // three hours behind UTC
    std::vector<ConfigRecordWriter> days;
    // Type 1 is paid as gold and type 2 as gems, so day 3 gives 300 gold and 3 gems, and the total
    // shows which rows were paid.
    for (int day = 1; day <= 7; ++day) days.push_back(Day(day, {1, 2}, {100 * day, day}));
    AddAsset("SignInRewardConfig", PackTable(days));
  }
  // The default stage 4 opens the feature; a test passes 3 to find it closed.
  std::unique_ptr<EconomyRun> Open(int stage = 4) {
    auto run = Start();
    run->Save().SaveInt("stage_current_1", stage);
    run->Get<CurrencySystem>().Initialize(0, 0);
    run->Get<SignInSystem>().Initialize();
    run->Settle();
    return run;
  }
  /// Moves the clock to the same hour of the next local day.
  void NextDay() { AdvanceSeconds(86400); }
  static std::vector<int> States(EconomyRun& run) {
    std::vector<int> states;
    for (int day = 1; day <= 7; ++day) states.push_back(run.Get<SignInSystem>().GetSignInDayState(day));
    return states;
  }

  TimeZone zone;
};

TEST_F(SignInTest, ClosedBelowStageFourThenTheFirstVisitSignsDayOne) {
  auto run = Open(3);
  SignInSystem& signIn = run->Get<SignInSystem>();
  signIn.CheckSignIn();
  EXPECT_FALSE(run->Save().HasKey("si_d_last_time"));
  run->Save().SaveInt("stage_current_1", 4);
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetSignInDayState(), SignInSystem::SignIn);
  EXPECT_EQ(run->Save().LoadString("si_d_last_time"), "1700000000");
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::MainSignInEntrance, 0), 1);
  // A repeated check on the same date turns the freshly signed day from SignIn into
  // WaitingForClaim, and a further one leaves it there.
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetSignInDayState(), SignInSystem::WaitingForClaim);
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetSignInDayState(), SignInSystem::WaitingForClaim);
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 1);
}

TEST_F(SignInTest, AClaimPaysOnceAndTheNextDayWaitsForAnotherDate) {
  auto run = Open();
  SignInSystem& signIn = run->Get<SignInSystem>();
  int claimedSignals = 0;
  engine::SlotTable slots;
  engine::Lifetime owner(slots);
  run->bus->Subscribe<SignInRewardClaimedSignal>(owner.GetHandle(), [&](const auto&) { ++claimedSignals; });
  signIn.CheckSignIn();
  signIn.ReceiveReward();
  // The repeated claim must add nothing: the totals stay at day 1's 100 gold and 1 gem.
  signIn.ReceiveReward();
  EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gold), 100);
  EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gem), 1);
  EXPECT_EQ(claimedSignals, 1);
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::SignInReward, 0), 0);
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 1) << "a second day on the same date";
  NextDay();
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 2);
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::SignInReward, 0), 1);
}

TEST_F(SignInTest, AnUnclaimedDayBlocksAndItsLateClaimSignsTheNextAtOnce) {
  auto run = Open();
  SignInSystem& signIn = run->Get<SignInSystem>();
  for (int day = 1; day <= 2; ++day) {
    signIn.CheckSignIn();
    signIn.ReceiveReward();
    NextDay();
  }
  signIn.CheckSignIn();  // day 3 signed, then left for four days
  for (int i = 0; i < 4; ++i) {
    NextDay();
    signIn.CheckSignIn();
  }
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 3);
  EXPECT_FALSE(signIn.HasAllSignInUntilNow());
  // This claim pays day 3 and signs day 4 in the same call, because day 3 was signed on an earlier
  // date. Claiming day 4 then leaves day 5 unsigned, since day 4 was signed today.
  signIn.ReceiveReward();
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 4);
  EXPECT_EQ(signIn.GetSignInDayState(), SignInSystem::SignIn);
  signIn.ReceiveReward();
  EXPECT_EQ(States(*run), (std::vector<int>{3, 3, 3, 3, 0, 0, 0}));
  EXPECT_TRUE(signIn.HasAllSignInUntilNow());
  const auto& list = signIn.GetList();
  ASSERT_EQ(list.size(), 7u);
  // The list counts from zero, so index 3 is day 4.
  EXPECT_TRUE(list[3]->IsCurrentSignIn);
  EXPECT_TRUE(list[2]->HasClaimed);
  EXPECT_FALSE(list[4]->HasClaimed);
}

TEST_F(SignInTest, AfterTheSeventhClaimNothingMoreIsSignedOrPaid) {
  auto run = Open();
  SignInSystem& signIn = run->Get<SignInSystem>();
  for (int day = 1; day <= 7; ++day) {
    signIn.CheckSignIn();
    signIn.ReceiveReward();
    NextDay();
  }
  EXPECT_TRUE(signIn.HasAllSignIn());
  const double gold = run->Get<CurrencySystem>().Get(CurrencyType::Gold);
  // Seven claims add up to 100 * (1+2+3+4+5+6+7) = 2800.
  EXPECT_EQ(gold, 2800);
  for (int i = 0; i < 3; ++i) {
    NextDay();
    signIn.CheckSignIn();
    signIn.ReceiveReward();
  }
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 7);
  EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gold), gold);
  for (const auto& day : signIn.GetList()) EXPECT_TRUE(day->HasClaimed);
}

TEST_F(SignInTest, TheDayTurnsAtLocalMidnight) {
  // 1700000000 is 19:13:20 there: the local midnight is 4 h 46 min 40 s later.
  auto run = Open();
  SignInSystem& signIn = run->Get<SignInSystem>();
  signIn.CheckSignIn();
  signIn.ReceiveReward();
  // This reaches 23:59:20 local time, still the same date. The two minutes after it reach
  // 00:01:20, so day 2 is signed less than five hours after day 1.
  AdvanceSeconds(4 * 3600 + 46 * 60);
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 1);
  AdvanceSeconds(2 * 60);
  signIn.CheckSignIn();
  EXPECT_EQ(signIn.GetCurrenSignInDay(), 2);
}

TEST_F(SignInTest, ADayMissingFromTheTableIsNotMarkedClaimed) {
  // Added under the same name before Open, this table takes the place of the fixture's. Day 1 is
  // signed but has no row, so its claim reports one error and the state stays at SignIn.
  AddAsset("SignInRewardConfig", PackTable({Day(2, {1}, {100})}));
  auto run = Open();
  run->Get<SignInSystem>().CheckSignIn();
  run->Get<SignInSystem>().ReceiveReward();
  EXPECT_EQ(run->Get<SignInSystem>().GetSignInDayState(), SignInSystem::SignIn);
  EXPECT_EQ(run->errors.size(), 1u);
}

TEST_F(SignInTest, ATableWithFewerAmountsThanRewardsIsRefused) {
  // Two reward types against one amount make the whole table fail to load, with a single error.
  AddAsset("SignInRewardConfig", PackTable({Day(1, {1, 2}, {100})}));
  auto run = Open();
  EXPECT_FALSE(run->Get<SignInSystem>().IsConfigLoaded());
  EXPECT_EQ(run->errors.size(), 1u);
}

}  // namespace
}  // namespace stelvane
