/*
 * Runs the stage system on a small catalogue of bosses and stage files, and checks which boss each
 * stage is bound to, how wins and losses move the saved stage counter, and how pictures and videos
 * are fetched. Bosses are initialized before stages, because starting the stages already binds and
 * loads the current one. A normal round preloads the next stage, lets the catalogue answer,
 * reports the win and then loads the next stage. Signals are recorded as text, so their order can
 * be compared as well. The last tests give start-up a missing or broken stage file and expect it
 * to finish with a failure message.
 */
#include "battle/stage/stage_system.hpp"

#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "stage_test_files.hpp"

namespace stelvane {
namespace {

// Holds a playable setup of five bosses, each with a stage file stored under its own id.
class StageSystemTest : public BattleFixture {
 protected:
  StageSystemTest() {
    // Each pair is a boss id and the user type it belongs to: type 0 has bosses 1, 2 and 3, and
    // type 1 has 39 and 40.
    AddQuoraths({{1, 0}, {2, 0}, {3, 0}, {39, 1}, {40, 1}});
    for (const int id : {1, 2, 3, 39, 40}) {
      // Media ids are the boss id times 100 plus a slot, so a number in a check tells its source:
      // 207 is boss 2's hit video. Phase 3 repeats the ids of phase 1, and only phase 2 names next
      // media.
      AddAsset(
          std::to_string(id),
          StageBytes(
              {PhaseBytes{.quorath = id, .image = id * 100 + 1, .video = id * 100 + 2},
               PhaseBytes{.type = 1,
                          .quorath = id,
                          .image = id * 100 + 3,
                          .nextImage = id * 100 + 4,
                          .video = id * 100 + 5,
                          .nextVideo = id * 100 + 6,
                          .hitVideo = id * 100 + 7},
               PhaseBytes{
                   .type = 2, .quorath = id, .image = id * 100 + 1, .video = id * 100 + 2, .hitVideo = id * 100 + 7}}));
    }
    bus.Subscribe<StageWonSignal>(owner.GetHandle(), [this](const StageWonSignal& s) {
      fired.push_back(fmt::format("won {} gm={}", s.Stage->StageId, s.IsGM));
    });
    bus.Subscribe<StageCompletedSignal>(owner.GetHandle(), [this](const StageCompletedSignal& s) {
      fired.push_back(fmt::format("completed {} win={}", s.Stage->StageId, s.IsWin));
    });
  }

  // An ASSERT here returns from this helper only; the calling test goes on, with the failure
  // recorded.
  void Start() {
    ASSERT_TRUE(Run(Quoraths().Initialize()));
    ASSERT_TRUE(Run(Stages().Initialize()));
    // Initialize also runs to its end when a stage file is unusable, so its completion proves
    // nothing without this check.
    ASSERT_TRUE(Stages().Failure().empty()) << Stages().Failure();
  }
  // Runs frames until the catalogue has answered everything asked of it.
  void Answer() {
    Settle();
    catalogue->Update();
  }
  int CurrentQuorath() { return Stages().CurrentStageInfo()->QuorathInfo->QuorathId; }
  // Plays the current stage to a win: the battle's preload, the win, and leaving the result.
  void Win() {
    // Needs a stage that has loaded, since the current stage is null after a failed start.
    StageInfo& stage = *Stages().CurrentStageInfo();
    Stages().PreloadNextStage(stage);
    Answer();
    Stages().OnStageWin(stage);
    Stages().LoadNextStage();
  }

  std::vector<std::string> fired;
};

TEST_F(StageSystemTest, AFreshInstallBindsTheFirstBossOfTheUsersTypeAndLoadsItsStage) {
  Start();
  for (const char* key : {"stage_current_0", "stage_current_1", "stage_current_2"}) EXPECT_EQ(save->LoadInt(key), 1);
  EXPECT_EQ(Stages().GetNormalStageId(), 1);
  EXPECT_EQ(Stages().GetNormalQuorathId(1), 1);
  const StageInfo& stage = *Stages().CurrentStageInfo();
  EXPECT_EQ(stage.StageId, 1);
  EXPECT_EQ(stage.StageType, StageType::Normal);
  ASSERT_EQ(stage.StagePhaseList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stage.StagePhaseList[static_cast<std::size_t>(i)]->PhaseId, i + 1);
    EXPECT_EQ(stage.StagePhaseList[static_cast<std::size_t>(i)]->IsLast, i == 2);
  }
  // A user of type A never sees the next pictures and videos that the file names.
  EXPECT_EQ(stage.StagePhaseList[1]->QuorathNextImage, std::nullopt);
  // The file does name 104 and 106 for this phase, so the empty values come from the user's type
  // and not from the data.
  EXPECT_EQ(stage.StagePhaseList[1]->QuorathNextVideo, std::nullopt);
  EXPECT_EQ(stage.StagePhaseList[1]->HitVideo, 107);
}

TEST_F(StageSystemTest, AUserOfTypeBGetsTheirOwnRosterAndTheNextPictures) {
  // Has to be saved before Start, which already picks the first stage's boss from the roster of
  // this type.
  save->SaveInt("utype", 1);
  Start();
  EXPECT_EQ(CurrentQuorath(), 39);
  EXPECT_EQ(Stages().CurrentStageInfo()->StagePhaseList[1]->QuorathNextImage, 3904);
  EXPECT_EQ(Stages().CurrentStageInfo()->StagePhaseList[1]->QuorathNextVideo, 3906);
}

TEST_F(StageSystemTest, WinsAdvanceOnlyWhileTheFollowingStageHasABoss) {
  Start();
  Win();
  EXPECT_EQ(Stages().GetNormalStageId(), 2);
  EXPECT_EQ(CurrentQuorath(), 2);
  EXPECT_EQ(Stages().CurrentStageInfo()->StageId, 2);
  // The win is announced before the completion, and the vector comparison fixes that order.
  EXPECT_EQ(fired, (std::vector<std::string>{"won 1 gm=false", "completed 1 win=true"}));
  Win();
  EXPECT_EQ(Stages().GetNormalStageId(), 3);
  // The roster of type A ends with boss 3: the last stage is played again.
  Win();
  EXPECT_EQ(Stages().GetNormalStageId(), 3);
  EXPECT_EQ(CurrentQuorath(), 3);
  // With bosses 1 to 3 all bound, the third preload finds nobody for stage 4. It leaves no next
  // stage and saves no binding, so the counter stays at 3.
  EXPECT_EQ(Stages().NextStageInfo(), nullptr);
  EXPECT_FALSE(save->HasKey("stage_qo_1_4"));

  fired.clear();
  Stages().OnStageLose(*Stages().CurrentStageInfo());
  // A loss announces only the completion, and the counter does not move.
  EXPECT_EQ(fired, (std::vector<std::string>{"completed 3 win=false"}));
  EXPECT_EQ(Stages().GetNormalStageId(), 3);
}

TEST_F(StageSystemTest, ABoundStageIsPreloadedEvenWhenNoBossIsLeft) {
  Start();
  // A battle of stage 1 bound boss 2 to stage 2 and was lost; boss 3 then went to another stage.
  Stages().PreloadNextStage(*Stages().CurrentStageInfo());
  Answer();
  ASSERT_NE(Stages().NextStageInfo(), nullptr);
  // Takes boss 3, the last free one, for stage 7, so the roster is used up while stage 2 keeps
  // boss 2.
  Stages().CheckAndInitPresetStage(7, StageType::Normal);
  ASSERT_FALSE(Quoraths().HasAvailableQuorath());
  // Win preloads once more. It must reuse the saved binding of stage 2; asking only for a free
  // boss would stop the player at stage 1.
  Win();
  EXPECT_EQ(Stages().GetNormalStageId(), 2);
  EXPECT_EQ(Stages().CurrentStageInfo()->StageId, 2);
  EXPECT_EQ(CurrentQuorath(), 2);
}

TEST_F(StageSystemTest, TheCurrentStageIsBoundBeforeItIsLoaded) {
  // Stage 4 is set as current with no boss bound to it. Stage and boss numbers are independent, so
  // it gets the first boss of the roster, 1.
  save->SaveInt("stage_current_1", 4);
  Start();
  EXPECT_EQ(Stages().GetNormalQuorathId(4), 1);
  EXPECT_EQ(Stages().CurrentStageInfo()->StageId, 4);
  EXPECT_EQ(CurrentQuorath(), 1);
}

TEST_F(StageSystemTest, MarksAreKeysPerStagePhaseAndDialogEnd) {
  Start();
  EXPECT_FALSE(Stages().HasShowDialog(StageType::Normal, 2, 3, true));
  Stages().MarkDialog(StageType::Normal, 2, 3, true);
  // The key joins stage type, stage, phase and dialog end. The last digit is 0 for true and 1 for
  // false, the reverse of the usual reading; saved games depend on these exact names.
  EXPECT_TRUE(save->LoadBool("stage_phase_dialog_mark_1_2_3_0"));
  EXPECT_TRUE(Stages().HasShowDialog(StageType::Normal, 2, 3, true));
  EXPECT_FALSE(Stages().HasShowDialog(StageType::Normal, 2, 3, false));
  Stages().MarkDialog(StageType::Normal, 2, 3, false);
  EXPECT_TRUE(save->HasKey("stage_phase_dialog_mark_1_2_3_1"));
  // The training type is written as 2 where the normal one is 1, so equal stage and phase numbers
  // of the two types do not share a mark.
  EXPECT_FALSE(Stages().HasShownHitVideo(StageType::Training, 2, 3, 107));
  Stages().MarkHitVideoShown(StageType::Training, 2, 3, 107);
  EXPECT_TRUE(save->LoadBool("stage_phase_hit_v_mark_2_2_3_107"));
  EXPECT_TRUE(Stages().HasShownHitVideo(StageType::Training, 2, 3, 107));
}

TEST_F(StageSystemTest, GMShortcutsMoveTheCounterAndAnnounceWithTheFlag) {
  Start();
  Stages().OnStageWinForGM(*Stages().CurrentStageInfo());
  EXPECT_EQ(Stages().GetNormalStageId(), 2);
  // Unlike a played win, the shortcut sends no completion signal.
  EXPECT_EQ(fired, (std::vector<std::string>{"won 1 gm=true"}));
  Stages().SetCurrentNormalStageForGM(5);
  Answer();
  EXPECT_EQ(Stages().CurrentStageInfo()->StageId, 5);
  // Boss 1 is bound to stage 1, and boss 2 is still free because the shortcut win only moved the
  // counter to stage 2 without binding a boss to it.
  EXPECT_EQ(Stages().GetNormalQuorathId(5), 2);
}

// Adds a media catalogue to the same stages, so that loads, downloads and missing entries can be
// observed.
class StageMediaTest : public StageSystemTest {
 protected:
  StageMediaTest() {
    UseMedia();
    for (const int id : {1, 2, 3, 39, 40}) {
      for (int i = 1; i <= 7; ++i) {
        if (i != 6) media.images.insert(id * 100 + i);  // next videos 106... have no picture: harmless
        media.videos.insert(id * 100 + i);
      }
    }
    // The stage file still names 107, which makes boss 1 the case of an optional video that has to
    // be dropped.
    media.videos.erase(107);  // boss 1's hit video is not in the catalogue
  }
};

TEST_F(StageMediaTest, TheFirstBossOfEachRosterShipsItsMediaWithTheGame) {
  Start();
  EXPECT_TRUE(media.imageDownloads.empty());
  EXPECT_TRUE(media.videoDownloads.empty());
  // Phases 1 and 3 share picture 101 and phase 2 adds 103. Picture 104 is in the catalogue but is
  // a next picture, which this user type does not get.
  EXPECT_EQ(media.loadedImages, (std::set<int>{101, 103}));
  EXPECT_EQ(media.loadedVideos, (std::set<int>{102, 105}));
  EXPECT_EQ(Stages().CurrentStageInfo()->StagePhaseList[1]->HitVideo, std::nullopt);
  // The dropped hit video must not count, or the stage would wait for it without end.
  EXPECT_TRUE(Stages().IsStageReady(*Stages().CurrentStageInfo()));
}

TEST_F(StageMediaTest, OtherBossesDownloadOnceAndAFailureMarksNothingElse) {
  Start();
  Stages().PreloadNextStage(*Stages().CurrentStageInfo());
  Answer();
  const StageInfo& next = *Stages().NextStageInfo();
  EXPECT_FALSE(Stages().IsStageReady(next));
  // Only the first picture is requested; 203 waits until 201 has arrived. The three videos are
  // requested together, and the ids that phase 3 repeats are not asked for twice.
  EXPECT_EQ(media.imageDownloads, std::vector<int>{201});
  EXPECT_EQ(media.videoDownloads, (std::vector<int>{202, 205, 207}));
  // A second request for the same stage stops at the download it already waits for.
  Stages().LoadStageQuorathImage(2, 2, next.StagePhaseList);
  EXPECT_EQ(media.imageDownloads.size(), 1u);
  EXPECT_EQ(media.videoDownloads.size(), 3u);

  bus.Fire(ImageDownloadStartSignal{201});
  // No stage waits for 999, so this signal must leave no event; the list below holds only the two
  // for 201.
  bus.Fire(ImageDownloadStartSignal{999});
  bus.Fire(ImageDownloadCompletedSignal{201, false, "timed out"});
  EXPECT_EQ(media.events, (std::vector<std::string>{R"(ImgDownloadStart {"bossid":2})",
                                                    R"(ImgDownloadFail {"bossid":2,"failreason":"timed out"})"}));
  EXPECT_EQ(media.loadedImages.count(203), 0u);
  // Clearing the pending entry after a failure is what lets the next request download 201 again
  // instead of waiting for it.
  EXPECT_TRUE(Stages().PendingImageDownloads().empty());

  // The next request tries again; this time it arrives and brings the stage's other pictures.
  Stages().LoadStageQuorathImage(2, 2, next.StagePhaseList);
  EXPECT_EQ(media.imageDownloads, (std::vector<int>{201, 201}));
  bus.Fire(ImageDownloadCompletedSignal{201, true, ""});
  EXPECT_EQ(media.events.back(), R"(ImgDownloadSuccess {"bossid":2})");
  EXPECT_EQ(media.loadedImages, (std::set<int>{101, 103, 203}));

  // The videos are marked as loaded by hand, since the test sends no completion signals for them.
  for (const int id : {202, 205, 207}) media.loadedVideos.insert(id);
  EXPECT_TRUE(Stages().IsStageReady(next));
}

TEST_F(StageMediaTest, APhaseWhoseMainPictureIsNotInTheCatalogueIsRefused) {
  media.images.erase(101);
  // Start cannot be used here because it asserts that there is no failure.
  ASSERT_TRUE(Run(Quoraths().Initialize()));
  EXPECT_TRUE(Run(Stages().Initialize()));
  // A missing main picture makes the whole file unusable, while a missing hit video is only
  // dropped from its phase.
  EXPECT_NE(Stages().Failure().find("the stage file 1 of stage 1 is unusable: phase 1 names picture 101"),
            std::string::npos)
      << Stages().Failure();
}

// One broken stage file and the text that its failure message must contain.
struct StageFault {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // be unique in the suite.
  const char* name;
  // No value means that no file is added at all; an empty string is a file of zero bytes, which
  // fails for a different reason.
  std::optional<std::string> bytes;
  const char* reason;
};

// Builds on the plain battle fixture, because StageSystemTest would already have added a good file
// for boss 1.
class StageFaultTest : public BattleFixture, public testing::WithParamInterface<StageFault> {};

TEST_P(StageFaultTest, EndsStartUpWithTheFilesName) {
  // Stage 1 gets boss 1, so the file under test is the one named "1". Boss 8, which one case
  // names, is deliberately not in this list.
  AddQuoraths({{1, 0}, {2, 0}});
  if (GetParam().bytes) AddAsset("1", *GetParam().bytes);
  ASSERT_TRUE(Run(Quoraths().Initialize()));
  EXPECT_TRUE(Run(Stages().Initialize()));  // it ends instead of waiting for ever
  EXPECT_EQ(Stages().CurrentStageInfo(), nullptr);
  EXPECT_NE(Stages().Failure().find("the stage file 1 of stage 1 is unusable"), std::string::npos);
  // The cut_short case keeps 30 bytes: one is the count, which leaves the 29 in its message. The
  // truncated case loses only its last five bytes, so it passes that early size check and fails
  // while the phase is being read.
  EXPECT_NE(Stages().Failure().find(GetParam().reason), std::string::npos) << Stages().Failure();
  EXPECT_TRUE(Errored("stage file 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StageFaultTest,
    testing::Values(StageFault{"missing", std::nullopt, "did not load"},
                    StageFault{"empty", std::string(), "runs past the end"},
                    StageFault{"cut_short", StageBytes({PhaseBytes{}}).substr(0, 30),
                               "1 phases need more than the 29 bytes"},
                    StageFault{"truncated", StageBytes({PhaseBytes{}}).substr(0, StageBytes({PhaseBytes{}}).size() - 5),
                               "runs past the end"},
                    StageFault{"no_phases", StageBytes({}), "no phases"},
                    StageFault{"type_5", StageBytes({PhaseBytes{.type = 5}}), "the phase type 5"},
                    StageFault{"no_hit_points", StageBytes({PhaseBytes{.hp = "0"}}), "hit points"},
                    StageFault{"unknown_boss", StageBytes({PhaseBytes{.quorath = 8}}), "its boss 8 is not in"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stelvane
