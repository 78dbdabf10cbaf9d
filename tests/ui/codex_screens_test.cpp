#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/minion/minion_killed_type.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/storage/player_paths.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/recycled_grid.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/snap_list.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/user_system.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_services.hpp"
#include "progression/codex_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_system.hpp"
#include "ui/codex/codex_screen_data.hpp"
#include "ui/codex/minion_codex_detail_screen.hpp"
#include "ui/codex/minion_codex_item.hpp"
#include "ui/codex/quorath_codex_detail_screen.hpp"
#include "ui/codex/quorath_codex_item.hpp"
#include "ui/codex/quorath_info_item.hpp"
#include "ui/common_notice.hpp"
#include "ui/home/main_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_host_fixture.hpp"
#include "ui/video_play_screen.hpp"

namespace stelvane {
namespace {

constexpr int kBoss = 39;

class CodexScreensTest : public UiHostFixture {
 protected:
  void Launch(int userType, int gems) {
    beforeStart = [gems](GameHost& game) {
      game.GetPreferences().SetInt("stage_current_1", 4);
      game.GetPreferences().SetInt("tutorial_done_1", 1);
      game.GetPreferences().SetString("currency_2", std::to_string(gems));
    };
    Start();
    ASSERT_TRUE(UntilHome());
    ASSERT_TRUE(RunUntil([&] { return Ui().GetScreen<MainScreen>(MainScreen::ScreenName) != nullptr; }));
    // A first launch makes every player one of the first type; a campaign's attribution changes that later.
    Resolve<UserSystem>().SetUserType(static_cast<UserType>(userType));
    errors.clear();
  }
  /// Wins the campaign boss's first phase: a picture, a second one and that one's hit video.
  void WinPhase() {
    QuorathInfo boss;
    boss.QuorathId = kBoss;
    boss.QuorathType = 1;
    NormalStagePhaseInfo phase;
    phase.QuorathImage = 3901;
    phase.QuorathVideo = 3901;
    phase.QuorathNextImage = 3902;
    phase.QuorathNextVideo = 3902;
    phase.HitVideo = 3903;
    Resolve<engine::SignalBus>().Fire(StagePhaseEndSignal{1, &boss, &phase});
  }
  std::shared_ptr<QuorathCodexInfo> Entry(int codexType = 1) {
    auto list = Resolve<CodexSystem>().GetQuorathCodexList(codexType);
    return list.empty() ? nullptr : list.front();
  }
  QuorathCodexDetailScreen* OpenDetail(std::shared_ptr<QuorathCodexInfo> entry) {
    Ui().ShowScreen(QuorathCodexDetailScreen::ScreenName, UITier::TierB, QuorathCodexDetailScreenData{entry});
    RunUntil([&] { return !Ui().IsScreenClosed(QuorathCodexDetailScreen::ScreenName); }, 30);
    Frames(2);
    return Ui().GetScreen<QuorathCodexDetailScreen>(QuorathCodexDetailScreen::ScreenName);
  }
  double Gems() { return Resolve<CurrencySystem>().Get(CurrencyType::Gem); }
  /// The toast's line, once it is up (its first show loads it); empty when none comes.
  std::string Toast() {
    RunUntil([&] { return Ui().GetScreen<CommonNotice>(CommonNotice::ScreenName) != nullptr; }, 30);
    auto* notice = Ui().GetScreen<CommonNotice>(CommonNotice::ScreenName);
    if (!notice) return "";
    return notice->GetGameObject().Find("boardRtf/text")->GetComponent<engine::Label>()->Text();
  }
  std::size_t SavedVideos() {
    std::size_t count = 0;
    const auto folder = host->GetPaths().Videos();
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) count += file.is_regular_file();
    return count;
  }
  /// The pictures named by the "BossSave" events tracked so far.
  std::vector<int> SavedPictures() {
    std::vector<int> pictures;
    for (const auto& event : host->GetServices().Analytics().TrackedEvents()) {
      if (event.name == QuorathCodexDetailScreen::SaveEvent) pictures.push_back(event.properties.value("bosspicid", 0));
    }
    return pictures;
  }
  /// Runs frames until the screen's gallery copy has answered.
  bool UntilSaved(QuorathCodexDetailScreen& screen) {
    return RunUntil([&] { return !screen.IsSaving(); }, 900);
  }
  void Gallery(bool working) {
    const std::vector<std::string> words{"gallery", working ? "ok" : "fail"};
    host->GetServices().Apply(words);
  }
};

// The codex tab lists each won Quorath once with its badge; opening one clears the badge and shows its pictures.
TEST_F(CodexScreensTest, TheQuorathGridShowsEachWonQuorathAndOpensItsPictures) {
  Launch(1, 0);
  auto* home = Ui().GetScreen<MainScreen>(MainScreen::ScreenName);
  ASSERT_NE(home, nullptr);
  engine::GameObject& root = home->GetGameObject();
  root.Find("bottom/tabs/codexToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(3);
  EXPECT_TRUE(root.Find("codexPanel/quorathPanel/emptyState")->ActiveSelf()) << "nothing won yet";

  WinPhase();
  root.Find("bottom/tabs/homeToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(1);
  root.Find("bottom/tabs/codexToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(6);
  EXPECT_FALSE(root.Find("codexPanel/quorathPanel/emptyState")->ActiveSelf());
  auto* grid = root.Find("codexPanel/quorathPanel/gridView")->GetComponent<engine::RecycledGrid>();
  ASSERT_EQ(grid->Count(), 1);
  engine::GameObject* cell = grid->CellAt(0);
  ASSERT_NE(cell, nullptr);
  auto* item = cell->GetComponent<QuorathCodexItem>();
  EXPECT_FALSE(item->IsLoading()) << "the thumbnail has arrived";
  EXPECT_TRUE(cell->Find("redPoint/redPointObject")->ActiveSelf());
  EXPECT_EQ(Resolve<RedPointSystem>().GetRedPointCount(RedPointType::CodexQuorathItem, kBoss), 1);

  cell->GetComponent<UIButton>()->SimulateClick();
  Frames(4);
  EXPECT_EQ(Resolve<RedPointSystem>().GetRedPointCount(RedPointType::CodexQuorathItem, kBoss), 0);
  auto* detail = Ui().GetScreen<QuorathCodexDetailScreen>(QuorathCodexDetailScreen::ScreenName);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Pages().size(), 2u);
}

// A cell that the grid hands to another entry keeps the thumbnail of an earlier one off its picture.
TEST_F(CodexScreensTest, AReusedCellDropsAThumbnailOfItsEarlierEntry) {
  Launch(1, 0);
  WinPhase();
  auto entry = Entry();
  ASSERT_NE(entry, nullptr);
  auto unknown = std::make_shared<QuorathCodexInfo>();
  unknown->QuorathId = 2;
  unknown->AssetInfos.push_back(std::make_shared<QuorathCodexAssetInfo>(QuorathCodexAssetInfo{999999, 0, false, 0}));
  bool loaded = false;
  Resolve<ResSystem>().LoadTemplateAsync("UI/Codex/QuorathCodexItem.prefab",
                                         [&](const engine::TemplateNode* node) { loaded = node != nullptr; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }, 30));
  engine::GameObject* cell = host->GetContainer().Resolve<engine::Instantiator>()->Instantiate(
      "UI/Codex/QuorathCodexItem.prefab", GetScene().Find("UIRoot"));
  ASSERT_NE(cell, nullptr);
  auto* item = cell->GetComponent<QuorathCodexItem>();
  item->Initialize(Resolve<ImageSystem>(), entry);
  item->Initialize(Resolve<ImageSystem>(), unknown);
  Frames(10);
  EXPECT_FALSE(cell->Find("img")->ActiveSelf()) << "the first entry's thumbnail landed on the second";
}

// A player of the second type swipes through every picture; the arrows, the price and the save button follow
// the picture in view, and the carousel starts over at the first picture at every show.
TEST_F(CodexScreensTest, TheCarouselFollowsThePictureInViewAndStartsOverAtEachShow) {
  Launch(1, 0);
  WinPhase();
  auto* screen = OpenDetail(Entry());
  ASSERT_NE(screen, nullptr);
  engine::GameObject& root = screen->GetGameObject();
  ASSERT_EQ(screen->Pages().size(), 2u);
  EXPECT_FALSE(root.Find("prevButton")->ActiveSelf());
  EXPECT_TRUE(root.Find("nextButton")->ActiveSelf());
  EXPECT_FALSE(root.Find("singleItemContainer")->ActiveSelf());
  EXPECT_EQ(screen->CurrentAssetInfo()->ImageId, 3901);
  EXPECT_TRUE(root.Find("saveButton/gemMark")->ActiveSelf());
  EXPECT_EQ(root.Find("saveButton/gemMark/gemCost")->GetComponent<engine::Label>()->Text(), "x10");
  auto* save = root.Find("saveButton")->GetComponent<engine::Image>();
  EXPECT_FALSE(save->Greyed());
  EXPECT_FALSE(screen->Pages()[0]->GetGameObject().Find("openHitVideoButton")->ActiveSelf());
  EXPECT_TRUE(screen->Pages()[1]->GetGameObject().Find("openHitVideoButton")->ActiveSelf());

  auto* snap = root.Find("snap")->GetComponent<engine::SnapList>();
  root.Find("nextButton")->GetComponent<UIButton>()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentAssetInfo()->ImageId == 3902; }, 120));
  EXPECT_TRUE(root.Find("prevButton")->ActiveSelf());
  EXPECT_FALSE(root.Find("nextButton")->ActiveSelf());
  EXPECT_EQ(save->SpriteAddress(), "UI/Kit/button_vip.png");
  EXPECT_TRUE(save->Greyed()) << "a hit video without the privilege";
  EXPECT_TRUE(Resolve<VideoSystem>().PlayerOf(3903) != nullptr) << "the page in view prepares its hit video";

  screen->Close();
  Frames(3);
  screen = OpenDetail(Entry());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(snap, root.Find("snap")->GetComponent<engine::SnapList>()) << "the same instance, recycled";
  Frames(3);
  EXPECT_EQ(snap->CenteredPanel(), 0);
  EXPECT_EQ(screen->CurrentAssetInfo()->ImageId, 3901);
  EXPECT_FALSE(root.Find("prevButton")->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A picture whose video another view has prepared (home's frame, say) shows it too, and leaves it to that view
// when the page closes.
TEST_F(CodexScreensTest, APageBorrowsAVideoAnotherViewPreparedAndLeavesItThere) {
  Launch(1, 0);
  WinPhase();
  VideoSystem& videos = Resolve<VideoSystem>();
  videos.PrepareVideo(3901, nullptr);
  ASSERT_TRUE(RunUntil([&] { return videos.IsRegistered(3901); }, 900));
  auto* screen = OpenDetail(Entry());
  ASSERT_NE(screen, nullptr);
  engine::GameObject& page = screen->Pages()[0]->GetGameObject();
  EXPECT_TRUE(RunUntil([&] { return page.Find("quorathView/rawImage")->ActiveSelf(); }, 60));
  screen->Close();
  Frames(3);
  EXPECT_TRUE(videos.IsRegistered(3901)) << "the page gave back a video it did not prepare";
}

// A save button template with other than its two faces is refused when it is made, and no screen comes up.
TEST_F(CodexScreensTest, ADetailTemplateWithoutBothSaveFacesIsRefused) {
  AddTemplate("UI/Codex/QuorathCodexDetailScreen.prefab",
              "rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
              "components:\n  QuorathCodexDetailScreen: {btnSprites: [UI/Kit/button_primary.png]}\n");
  Launch(1, 0);
  WinPhase();
  Ui().ShowScreen(QuorathCodexDetailScreen::ScreenName, UITier::TierB, QuorathCodexDetailScreenData{Entry()});
  Frames(10);
  EXPECT_TRUE(Ui().IsScreenClosed(QuorathCodexDetailScreen::ScreenName));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("btnSprites"), std::string::npos) << errors.front();
}

// A player of the first type sees the Quorath's first picture alone.
TEST_F(CodexScreensTest, APlayerOfTheFirstTypeSeesTheFirstPictureAlone) {
  Launch(0, 0);
  QuorathInfo boss;
  boss.QuorathId = 1;
  NormalStagePhaseInfo first, second;
  first.QuorathImage = 101;
  first.QuorathVideo = 101;
  second.QuorathImage = 102;
  second.QuorathVideo = 102;
  Resolve<engine::SignalBus>().Fire(StagePhaseEndSignal{1, &boss, &first});
  Resolve<engine::SignalBus>().Fire(StagePhaseEndSignal{1, &boss, &second});
  auto entry = Entry(0);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->AssetInfos.size(), 2u);
  auto* screen = OpenDetail(entry);
  ASSERT_NE(screen, nullptr);
  engine::GameObject& root = screen->GetGameObject();
  EXPECT_TRUE(root.Find("singleItemContainer")->ActiveSelf());
  EXPECT_FALSE(root.Find("snap")->ActiveSelf());
  EXPECT_TRUE(screen->Pages().empty());
  EXPECT_EQ(screen->CurrentAssetInfo()->ImageId, 101);
  EXPECT_EQ(root.Find("singleItemContainer")->ChildCount(), 1u);
}

// The first save of a picture takes its gems and copies its video; the toast and the report follow only a copy
// that succeeded, and name the picture that was saved even when another is in view by then. A failed copy
// says so, and the next try costs nothing.
TEST_F(CodexScreensTest, SavingPaysOnceAndReportsOnlyACopyThatSucceeded) {
  Launch(1, 25);
  WinPhase();
  auto* screen = OpenDetail(Entry());
  ASSERT_NE(screen, nullptr);
  engine::GameObject& root = screen->GetGameObject();

  Gallery(false);
  screen->Save();
  EXPECT_EQ(Gems(), 15);
  EXPECT_FALSE(root.Find("saveButton/gemMark")->ActiveSelf());
  ASSERT_TRUE(UntilSaved(*screen));
  EXPECT_EQ(Toast(), "The video could not be saved. Try again!");
  EXPECT_TRUE(SavedPictures().empty());

  Gallery(true);
  screen->Save();
  root.Find("nextButton")->GetComponent<UIButton>()->SimulateClick();
  ASSERT_TRUE(UntilSaved(*screen));
  EXPECT_EQ(Gems(), 15) << "a bought picture is saved again for free";
  EXPECT_EQ(Toast(), "Saved to your gallery!");
  EXPECT_EQ(SavedPictures(), std::vector<int>{3901});
  EXPECT_EQ(SavedVideos(), 1u);
}

// A picture with a hit video is saved only with the privilege, and then both its videos are copied; without
// enough gems nothing is paid and the shop is asked for.
TEST_F(CodexScreensTest, AHitVideoNeedsThePrivilegeAndTooFewGemsPayNothing) {
  Launch(1, 9);
  WinPhase();
  auto entry = Entry();
  auto* screen = OpenDetail(entry);
  ASSERT_NE(screen, nullptr);
  screen->Save();
  Frames(2);
  EXPECT_EQ(Gems(), 9);
  EXPECT_FALSE(entry->AssetInfos[0]->HasBought);
  EXPECT_TRUE(screen->GetGameObject().Find("saveButton/gemMark")->ActiveSelf());

  screen->GetGameObject().Find("nextButton")->GetComponent<UIButton>()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentAssetInfo()->ImageId == 3902; }, 120));
  screen->Save();
  Frames(2);
  EXPECT_EQ(Toast(), "Saving this video needs Treasure VIP.");
  EXPECT_EQ(Gems(), 9);

  Resolve<PrivilegeSystem>().AddPrivilege(PrivilegeType::SaveHitVideo);
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 1, false);
  screen->Close();
  Frames(3);
  screen = OpenDetail(entry);
  screen->GetGameObject().Find("nextButton")->GetComponent<UIButton>()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentAssetInfo()->ImageId == 3902; }, 120));
  EXPECT_FALSE(screen->GetGameObject().Find("saveButton")->GetComponent<engine::Image>()->Greyed());
  screen->Save();
  ASSERT_TRUE(UntilSaved(*screen));
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(SavedVideos(), 2u) << "the picture's video and its hit video";
  EXPECT_EQ(SavedPictures(), std::vector<int>{3902});
}

// A tap on the hit-video button before the hit video is ready leaves the button usable; once it is, the tap
// plays it full screen, and closing that screen frees the button again.
TEST_F(CodexScreensTest, AnEarlyTapLeavesTheHitVideoButtonUsable) {
  Launch(1, 0);
  WinPhase();
  auto* screen = OpenDetail(Entry());
  ASSERT_NE(screen, nullptr);
  QuorathInfoItem* page = screen->Pages()[1].Get();
  page->ShowVideo(3902);
  page->OpenHitVideo();
  EXPECT_FALSE(page->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return Resolve<VideoSystem>().IsRegistered(3903); }, 900));
  page->OpenHitVideo();
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(VideoPlayScreen::ScreenName); }, 300));
  EXPECT_FALSE(page->IsPlaying());
  Ui().GetScreen<VideoPlayScreen>(VideoPlayScreen::ScreenName)->Close();
  Frames(3);
  EXPECT_TRUE(Ui().IsScreenClosed(VideoPlayScreen::ScreenName));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A minion's kills fill the bar towards its next reward; the claim pays the level once the kills reach it and
// moves on to the next one.
TEST_F(CodexScreensTest, TheMinionDetailShowsTheKillsAndPaysTheLevelTheyReach) {
  Launch(1, 0);
  CodexSystem& codex = Resolve<CodexSystem>();
  codex.RegisterMinion(1);
  for (int i = 0; i < 7; ++i) codex.CountKill(1, MinionKilledType::ByStelvane);
  auto entry = codex.GetMinionCodexList().front();
  ASSERT_EQ(entry->MinionId, 1);
  Ui().ShowScreen(MinionCodexDetailScreen::ScreenName, UITier::TierB, MinionCodexDetailScreenData{entry});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(MinionCodexDetailScreen::ScreenName); }, 30));
  auto* screen = Ui().GetScreen<MinionCodexDetailScreen>(MinionCodexDetailScreen::ScreenName);
  engine::GameObject& root = screen->GetGameObject();
  auto* bar = root.Find("dialog/killedProgress")->GetComponent<engine::Slider>();
  auto* line = root.Find("dialog/killedDesc")->GetComponent<engine::Label>();
  auto* claim = root.Find("dialog/rewardPanel/claimButton")->GetComponent<UIButton>();
  EXPECT_NEAR(bar->Value(), 0.7f, 1e-5);
  EXPECT_EQ(line->Text(), "Defeated: 7/10");
  EXPECT_EQ(root.Find("dialog/rewardPanel/row/txtReward")->GetComponent<engine::Label>()->Text(), "5");
  EXPECT_FALSE(claim->interactable());
  screen->Claim();
  EXPECT_EQ(Gems(), 0) << "ten kills are not there yet";

  for (int i = 0; i < 3; ++i) codex.CountKill(1, MinionKilledType::ByStelvane);
  codex.GetMinionCodexList();  // as the grid does each time it comes up
  Ui().ShowScreen(MinionCodexDetailScreen::ScreenName, UITier::TierB, MinionCodexDetailScreenData{entry});
  Frames(2);
  EXPECT_NEAR(bar->Value(), 1.f, 1e-5);
  EXPECT_EQ(line->Text(), "Defeated: 10/10. Reward ready!");
  EXPECT_TRUE(claim->interactable());
  screen->Claim();
  Frames(3);
  EXPECT_EQ(Gems(), 5);
  EXPECT_FALSE(Ui().IsScreenClosed("Reward/RewardGetterScreen"));
  EXPECT_EQ(line->Text(), "Defeated: 10/50");
  EXPECT_FALSE(claim->interactable());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A level that asks for a video says so when none is ready and leaves the claim usable; a watched video pays.
TEST_F(CodexScreensTest, AVideoLevelWithNoVideoReadyLeavesTheClaimUsable) {
  beforeStart = [](GameHost& game) {
    game.GetPreferences().SetInt("stage_current_1", 4);
    game.GetPreferences().SetInt("tutorial_done_1", 1);
    game.GetPreferences().SetInt("minion_kc_2", 150);
    game.GetPreferences().SetInt("minion_kr_lv_2", 3);
  };
  Start();
  ASSERT_TRUE(UntilHome());
  CodexSystem& codex = Resolve<CodexSystem>();
  codex.RegisterMinion(2);
  std::shared_ptr<MinionCodexInfo> entry;
  // The levels arrive a little after home does.
  RunUntil([&] {
    for (const auto& held : codex.GetMinionCodexList()) {
      if (held->MinionId == 2) entry = held;
    }
    return entry && entry->RewardInfo;
  });
  ASSERT_TRUE(entry && entry->RewardInfo && entry->RewardInfo->NeedRewardVideo)
      << (entry ? entry->KilledCount : -1) << " " << (entry && entry->RewardInfo ? entry->RewardInfo->Id : -1);
  const std::vector<std::string> none{"ads", "none"};
  host->GetServices().Apply(none);
  Ui().ShowScreen(MinionCodexDetailScreen::ScreenName, UITier::TierB, MinionCodexDetailScreenData{entry});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(MinionCodexDetailScreen::ScreenName); }, 30));
  auto* screen = Ui().GetScreen<MinionCodexDetailScreen>(MinionCodexDetailScreen::ScreenName);
  engine::GameObject& root = screen->GetGameObject();
  EXPECT_TRUE(root.Find("dialog/rewardPanel/claimButton/videoMark")->ActiveSelf());
  screen->Claim();
  Frames(2);
  EXPECT_EQ(Toast(), "No video ready yet. Try again soon!");
  EXPECT_TRUE(root.Find("dialog/rewardPanel/claimButton")->GetComponent<UIButton>()->interactable());
  EXPECT_EQ(entry->RewardInfo->Id, 3) << "nothing was paid";
}

// Past the last level the bar stays full, the line counts the kills alone and no reward is offered.
TEST_F(CodexScreensTest, PastTheLastLevelNoRewardIsOffered) {
  beforeStart = [](GameHost& game) {
    game.GetPreferences().SetInt("stage_current_1", 4);
    game.GetPreferences().SetInt("tutorial_done_1", 1);
    game.GetPreferences().SetInt("minion_kc_3", 20000);
    game.GetPreferences().SetInt("minion_kr_lv_3", 9);
  };
  Start();
  ASSERT_TRUE(UntilHome());
  std::shared_ptr<MinionCodexInfo> entry;
  for (const auto& held : Resolve<CodexSystem>().GetMinionCodexList()) {
    if (held->MinionId == 3) entry = held;
  }
  ASSERT_TRUE(entry && entry->HasRegistered && !entry->RewardInfo);
  Ui().ShowScreen(MinionCodexDetailScreen::ScreenName, UITier::TierB, MinionCodexDetailScreenData{entry});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(MinionCodexDetailScreen::ScreenName); }, 30));
  engine::GameObject& root =
      Ui().GetScreen<MinionCodexDetailScreen>(MinionCodexDetailScreen::ScreenName)->GetGameObject();
  EXPECT_NEAR(root.Find("dialog/killedProgress")->GetComponent<engine::Slider>()->Value(), 1.f, 1e-5);
  EXPECT_EQ(root.Find("dialog/killedDesc")->GetComponent<engine::Label>()->Text(),
            "Defeated: 20000. All rewards claimed!");
  EXPECT_FALSE(root.Find("dialog/rewardPanel")->ActiveSelf());
}

}  // namespace
}  // namespace stelvane
