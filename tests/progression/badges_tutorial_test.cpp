/*
 * Checks that red-dot counts spread from leaves to their parent entries, fire signals only on
 * change and survive a restart, and that tutorial flags do the same for completed tutorials. The
 * tests start an EconomyRun, change counts or flags through its systems, and compare the signals
 * heard and the saved values. Restarts are played by ending one run's scope and starting another,
 * so the second run knows only what was saved.
 */
#include "economy_run.hpp"

namespace stelvane {
namespace {

class BadgeTest : public EconomyTest {
 protected:
  // Records changes from this call on; anything set earlier in the test goes unheard, which lets a
  // test prepare its state first.
  void Listen(EconomyRun& run) {
    run.bus->Subscribe<RedPointStageChangedSignal>(owner.GetHandle(), [this](const RedPointStageChangedSignal& s) {
      heard.push_back({s.Type, s.InstanceId, s.Count});
    });
  }
  struct Change {
    RedPointType type;
    int instance, count;
    // Comparing whole lists of changes checks the order of the signals as well as their content.
    friend bool operator==(const Change&, const Change&) = default;
  };
  // Declared before owner, which is built on it and so must be destroyed first.
  engine::SlotTable slots;
  engine::Lifetime owner{slots};
  std::vector<Change> heard;
};

TEST_F(BadgeTest, ALeafLightsItsParentsAndIsSavedAsOneValue) {
  auto run = Start();
  Listen(*run);
  RedPointSystem& badges = run->Get<RedPointSystem>();
  badges.SetRedPointCount(RedPointType::SignInReward, 0, 1);
  EXPECT_EQ(heard, (std::vector<Change>{{RedPointType::SignInReward, 0, 1}, {RedPointType::MainSignInEntrance, 0, 1}}));
  // The start-up pass gave the codex tab its (empty) table first.
  EXPECT_EQ(run->Save().LoadString("rp_val"),
            R"({"MainCodexTab":{},"SignInReward":{"0":1},"MainSignInEntrance":{"0":1}})");
  heard.clear();
  badges.SetRedPointCount(RedPointType::SignInReward, 0, 1);
  EXPECT_TRUE(heard.empty()) << "an equal count fired";
  badges.SetRedPointCount(RedPointType::MagicUpgrade, 3, 2);
  EXPECT_EQ(heard, (std::vector<Change>{{RedPointType::MagicUpgrade, 3, 2}}));
}

TEST_F(BadgeTest, TabsStayLitWhileAnyItemCountsAndANegativeCountIsZero) {
  auto run = Start();
  RedPointSystem& badges = run->Get<RedPointSystem>();
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 12, 1);
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 15, 1);
  // Two items with a count of 1 each give the tab 1, not 2: a parent shows whether something is
  // lit, not a sum.
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::MainCodexTab, 0), 1);
  badges.ClearRedPoint(RedPointType::CodexMinionItem, 12);
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::CodexMinionTab, 0), 1);
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::MainCodexTab, 0), 1);
  Listen(*run);
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 15, -3);
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::CodexMinionItem, 15), 0);
  // The signals run from the leaf up to the root, and parents use instance 0.
  EXPECT_EQ(heard, (std::vector<Change>{{RedPointType::CodexMinionItem, 15, 0},
                                        {RedPointType::CodexMinionTab, 0, 0},
                                        {RedPointType::MainCodexTab, 0, 0}}));
  heard.clear();
  // The stored count is already 0 and -3 becomes 0 before the comparison, so nothing changed and
  // nothing fires.
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 15, -3);
  EXPECT_TRUE(heard.empty());
}

TEST_F(BadgeTest, CountsOutliveARestartAndADamagedValueStartsEmpty) {
  {
    auto run = Start();
    run->Get<RedPointSystem>().SetRedPointCount(RedPointType::DailyTask2Reward, 0, 1);
    run->Get<RedPointSystem>().SetRedPointCount(RedPointType::CodexQuorathItem, 7, 3);
    run->Frame();
  }
  {
    auto run = Start();
    EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::MainDailyTaskEntrance, 0), 1);
    // The total adds up the real counts of the type's instances, here 3 from instance 7 alone,
    // while the parent below still holds 1.
    EXPECT_EQ(run->Get<RedPointSystem>().GetTotalRedDotCountForType(RedPointType::CodexQuorathItem), 3);
    EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::MainCodexTab, 0), 1);
    // Cut-off JSON replaces the good value; the running system has already loaded its counts, so
    // the damage shows at the next start.
    run->Save().SaveString("rp_val", "{\"SignInReward\":");
    run->Frame();
  }
  auto run = Start();
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::DailyTask2Reward, 0), 0);
  ASSERT_EQ(run->errors.size(), 1u);
  // rfind with position 0 tests for a prefix, leaving the parser's own wording after it free.
  EXPECT_EQ(run->errors[0].rfind("Failed to load red dot states: ", 0), 0u) << run->errors[0];
}

TEST_F(EconomyTest, TutorialFlagsAreDoneOnlyWhenTheyHoldOne) {
  {
    auto run = Start();
    TutorialSystem& tutorials = run->Get<TutorialSystem>();
    for (auto type : {TutorialType::MagicUpgrade, TutorialType::UltimateSkillRelease, TutorialType::Training}) {
      EXPECT_FALSE(tutorials.IsTutorialCompleted(type));
    }
    tutorials.CompleteTutorial(TutorialType::Training);
    // Completing twice is harmless: the flag is set to 1, not counted up, as the saved value below
    // shows.
    tutorials.CompleteTutorial(TutorialType::Training);
    // Any value other than exactly 1 means not done, so a 2 completes neither of the other two
    // tutorials.
    run->Save().SaveInt("tutorial_done_1", 2);
    run->Frame();
  }
  auto run = Start();
  EXPECT_EQ(run->Save().LoadInt("tutorial_done_3"), 1);
  EXPECT_TRUE(run->Get<TutorialSystem>().IsTutorialCompleted(TutorialType::Training));
  EXPECT_FALSE(run->Get<TutorialSystem>().IsTutorialCompleted(TutorialType::MagicUpgrade));
  EXPECT_FALSE(run->Get<TutorialSystem>().IsTutorialCompleted(TutorialType::UltimateSkillRelease));
}

}  // namespace
}  // namespace stelvane
