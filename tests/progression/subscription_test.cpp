/*
 * Drives the two subscriptions from purchase through daily gems to lapse and restoration, over a
 * store run whose save and ledger outlive a restart. The fixture writes signals and purchase
 * callbacks into one list of strings, so tests can compare their order as well as their content.
 * Subscribe buys through the store's sheet, and Resume imitates a return from the background,
 * after which lapses are checked. A new run has its own bus, so Listen has to be called again
 * after a restart.
 */
#include "store_run.hpp"

namespace stelvane {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

class SubscriptionTest : public StoreTest {
 protected:
  void SetUp() override {
    run = StartStore();
    // Listening begins after the store's start-up, so signals sent during it are not in the list.
    Listen();
  }
  void Restart() {
    // The old run must end first: assigning directly would build the new one while the old was
    // still alive over the same player's folder.
    run.reset();
    run = StartStore();
    Listen();
  }
  void Listen() {
    run->bus->Subscribe<SubscriptionSuccessSignal>(owner.GetHandle(), [this](const SubscriptionSuccessSignal& s) {
      said.push_back("success " + std::to_string(static_cast<int>(s.Type)));
    });
    run->bus->Subscribe<SubscriptionExpiredSignal>(owner.GetHandle(), [this](const SubscriptionExpiredSignal& s) {
      said.push_back("expired " + std::to_string(static_cast<int>(s.Type)));
    });
  }
  SubscriptionSystem& Subs() { return run->Subscriptions(); }
  int Badge(SubscriptionType type) {
    return run->Get<RedPointSystem>().GetRedPointCount(type == SubscriptionType::ResourceVIP
                                                           ? RedPointType::SubscriptionResourceVipDailyReward
                                                           : RedPointType::SubscriptionBattleVipDailyReward,
                                                       0);
  }
  int Mask() { return run->Get<PrivilegeSystem>().Mask(); }
  void Subscribe(SubscriptionType type) {
    VipSubscriptionInfo offer = Subs().Get(type);
    // The mark and the mask are read inside the callback, so the recorded string shows what was
    // already in place when it ran.
    Subs().Subscribe(offer, [this, type](bool success, const std::string&, const std::string& message) {
      said.push_back((success ? "callback " : "refused ") + message + " mark " +
                     (Subs().HasActivated(type) ? "1" : "0") + " mask " + std::to_string(Mask()));
    });
    // Without a sheet to confirm, Answer is false and the frames are skipped; otherwise they carry
    // the store's answer back to the game.
    if (run->Answer()) run->Frames(3);
  }
  /// The application goes to the background and comes back.
  void Resume() {
    Subs().OnApplicationPause(true);
    Subs().OnApplicationPause(false);
    run->Frame();
  }

  std::unique_ptr<StoreRun> run;
  // Must stay above owner, which is constructed from it.
  engine::SlotTable ownerSlots;
  engine::Lifetime owner{ownerSlots};
  std::vector<std::string> said;
};

TEST_F(SubscriptionTest, ASubscriptionIsInPlaceBeforeItsCallbackAndNotBoughtTwice) {
  Subscribe(SubscriptionType::BattleVIP);
  EXPECT_EQ(said, (std::vector<std::string>{"success 2", "callback Purchase Successful mark 1 mask 120"}));
  EXPECT_EQ(run->Save().LoadInt("sub_2"), 1);
  EXPECT_EQ(Badge(SubscriptionType::BattleVIP), 1);
  EXPECT_EQ(Badge(SubscriptionType::ResourceVIP), 0);
  EXPECT_TRUE(Subs().Get(SubscriptionType::BattleVIP).IsActivated);
  said.clear();
  Subscribe(SubscriptionType::BattleVIP);
  EXPECT_EQ(said, (std::vector<std::string>{"refused has subscription! mark 1 mask 120"}));
  EXPECT_THROW(Subs().Get(SubscriptionType::None), std::invalid_argument);
  EXPECT_THROW(Subs().HasClaimedDailyReward(static_cast<SubscriptionType>(3)), std::invalid_argument);
}

TEST_F(SubscriptionTest, TheDailyGemsAreClaimedOnceADayAndOnlyWhileSubscribed) {
  VipSubscriptionInfo unsubscribed = Subs().Get(SubscriptionType::ResourceVIP);
  EXPECT_FALSE(Subs().ClaimDailyReward(unsubscribed)) << "no mark, no gems";
  Subscribe(SubscriptionType::ResourceVIP);
  VipSubscriptionInfo offer = Subs().Get(SubscriptionType::ResourceVIP);
  EXPECT_EQ(offer.DailyGemReward, 30);
  const auto first = Subs().ClaimDailyReward(offer);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (RewardInfo{RewardType::Gem, 30}));
  EXPECT_TRUE(offer.HasRewardClaimed);
  EXPECT_EQ(Badge(SubscriptionType::ResourceVIP), 0);
  EXPECT_FALSE(Subs().ClaimDailyReward(offer));
  EXPECT_EQ(Gems(*run), 30);
  Subs().CheckDailyReward();
  EXPECT_EQ(Badge(SubscriptionType::ResourceVIP), 0);

  AdvanceSeconds(kDaySeconds);
  Subs().CheckDailyReward();
  EXPECT_EQ(Badge(SubscriptionType::ResourceVIP), 1);
  // The offer still carries the HasRewardClaimed set by the first claim, yet this claim succeeds,
  // so the decision does not rest on that flag.
  EXPECT_TRUE(Subs().ClaimDailyReward(offer));
  EXPECT_EQ(Gems(*run), 60);
}

TEST_F(SubscriptionTest, DailyGemsOfZeroGiveNothing) {
  GlobalSetting setting = Setting();
  setting.SubscriptionBattleVIPDailyGemReward = 0;
  run.reset();
  run = StartStore(setting);
  Subscribe(SubscriptionType::BattleVIP);
  VipSubscriptionInfo offer = Subs().Get(SubscriptionType::BattleVIP);
  EXPECT_FALSE(Subs().ClaimDailyReward(offer));
  EXPECT_FALSE(Subs().HasClaimedDailyReward(SubscriptionType::BattleVIP)) << "nothing was counted";
}

TEST_F(SubscriptionTest, OffersOpenAfterStageEightAndTheBattleOfferIsRecommendedOnce) {
  for (const auto& [stage, open] : {std::pair{8, false}, std::pair{9, true}}) {
    run->Save().SaveInt("stage_current_1", stage);
    EXPECT_EQ(Subs().HasOpened(), open) << stage;
  }
  // The query itself records the recommendation: the first call answers false and the next true,
  // even after a restart.
  EXPECT_FALSE(Subs().HasRecommendedBattleVip());
  EXPECT_TRUE(Subs().HasRecommendedBattleVip());
  Restart();
  EXPECT_TRUE(Subs().HasRecommendedBattleVip());
}

TEST_F(SubscriptionTest, EachSubscriptionLapsesOnItsOwnAfterThirtyDays) {
  Subscribe(SubscriptionType::ResourceVIP);
  AdvanceSeconds(10 * kDaySeconds);
  Subscribe(SubscriptionType::BattleVIP);
  // Battle gives 120 (64+32+16+8) and resource 135 (128+4+2+1). They share no bit, so together
  // they make 255 and one can lapse without touching the other.
  EXPECT_EQ(Mask(), 255);
  said.clear();

  // Bought on days 0 and 10, the subscriptions end after days 30 and 40, and the steps fall on
  // both sides of each end. While one remains, the signal names the lapsed type, 1; with none left
  // it carries 0 and comes again on the next return.
  const struct {
    int day;  // days since the first subscription
    bool restart;
    bool resource;
    bool battle;
    int mask;
    std::vector<std::string> said;
  } steps[] = {
      {29, false, true, true, 255, {}},
      {31, false, false, true, 120, {"expired 1"}},
      {35, true, false, true, 120, {}},
      {41, false, false, false, 0, {"expired 0"}},
      {42, false, false, false, 0, {"expired 0"}},
  };
  // The clock already stands at day 10, so the first step advances 29 - 10 = 19 days.
  std::int64_t day = 10;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.day);
    AdvanceSeconds((step.day - day) * kDaySeconds);
    day = step.day;
    if (step.restart) Restart();
    // Cleared after a possible restart, so the list holds just what the return raises.
    said.clear();
    Resume();
    EXPECT_EQ(Subs().HasActivated(SubscriptionType::ResourceVIP), step.resource);
    EXPECT_EQ(Subs().HasActivated(SubscriptionType::BattleVIP), step.battle);
    EXPECT_EQ(Mask(), step.mask);
    EXPECT_EQ(said, step.said);
    if (!step.resource) {
      EXPECT_EQ(Badge(SubscriptionType::ResourceVIP), 0) << "the badge goes with its subscription";
      VipSubscriptionInfo offer = Subs().Get(SubscriptionType::ResourceVIP);
      EXPECT_FALSE(Subs().ClaimDailyReward(offer));
    }
  }
}

TEST_F(SubscriptionTest, ASubscriptionTheStoreStillHoldsIsRestoredOnReturn) {
  Subscribe(SubscriptionType::ResourceVIP);
  // The game's own mark and privileges are removed while the store's ledger keeps the purchase, so
  // both have to be rebuilt from the store.
  run->Save().DeleteKey("sub_1");
  run->Get<PrivilegeSystem>().SetPrivilege(PrivilegeType::None);
  Restart();
  Resume();
  EXPECT_TRUE(Subs().HasActivated(SubscriptionType::ResourceVIP));
  EXPECT_EQ(Mask(), 135);
}

}  // namespace
}  // namespace stelvane
