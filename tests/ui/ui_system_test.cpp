/*
 * Checks how the screen manager loads, shows, hides, reuses and destroys screens, inside a
 * headless game that is made but not started. The fixture writes small templates whose roots
 * mostly carry a ProbeScreen, and ShowScreen turns an id such as Test/Probe into the template
 * UI/Test/Probe.prefab. The probe logs its callbacks as text, and the tests compare that log with
 * what the manager reports. A closed screen passes through two timed queues, one for reuse and
 * then one for destruction, so the seconds of frames run between calls decide which instance a
 * test gets.
 */
#include "ui/ui_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "ui/ui_canvas_layer_order.hpp"
#include "ui/ui_layer_order.hpp"
#include "ui/ui_screen.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {
namespace {

// The record the probe accepts. Its name matters, because one test looks for it in the error
// logged when data of another type is handed over.
struct ProbeScreenData {
  int Value = 0;
};

/// A screen that writes down what the manager tells it.
class ProbeScreen final : public UIScreen {
 public:
  // The call is logged before the Close, so a self-closing probe still has its init in the list.
  // Read runs here and again in OnShow, which is why one request with the wrong type logs two
  // errors.
  void OnInit(const ScreenData& data) override {
    UIScreen::OnInit(data);
    calls.push_back("init " + Read(data));
    if (closeOnInit) Close();
  }
  void OnShow(const ScreenData& data) override { calls.push_back("show " + Read(data)); }
  void OnHide(const ScreenData& data) override { calls.push_back(data.has_value() ? "hide with data" : "hide"); }

  // DataAs gives null when there is no ProbeScreenData inside, so an empty request and a wrong
  // record both read as "-", while ProbeScreenData{2} reads as "2".
  std::string Read(const ScreenData& data) const {
    const auto* record = DataAs<ProbeScreenData>(data);
    return record ? std::to_string(record->Value) : "-";
  }

  // Lets a template set the flag. It must be in place before OnInit runs, which is too early for a
  // test to set it on the instance.
  void Describe(engine::Fields& fields) override { fields.Value("closeOnInit", closeOnInit); }

  // Not cleared on hide, so a reused instance keeps its whole history ("init 1", "show 1", "hide",
  // "show 2") while a new one starts with its own init. That is how the tests tell reuse from a
  // fresh load.
  std::vector<std::string> calls;
  bool closeOnInit = false;
};

class UISystemTest : public UiHostFixture {
 protected:
  UISystemTest() {
    startGame = false;
    AddTemplate("UI/Test/Probe.prefab",
                "rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
                "components: {ProbeScreen: {}}\n");
    AddTemplate("UI/Test/Other.prefab", "rect: {}\ncomponents: {ProbeScreen: {}}\n");
    AddTemplate("UI/Test/Third.prefab", "rect: {}\ncomponents: {ProbeScreen: {}}\n");
    // One nested canvas is active and one is not, so a test can tell which of them gets an order
    // at the first show.
    AddTemplate("UI/Test/Layered.prefab",
                "rect: {}\n"
                "components: {ProbeScreen: {}}\n"
                "children:\n"
                "  nested: {rect: {}, components: {Canvas: {overrideSorting: true, sortingOrder: 5}, "
                "UICanvasLayerOrder: {}}}\n"
                "  later: {rect: {}, active: false, components: {Canvas: {overrideSorting: true, sortingOrder: 7}, "
                "UICanvasLayerOrder: {}}}\n");
    AddTemplate("UI/Test/NoScreen.prefab", "rect: {}\n");
    AddTemplate("UI/Test/SelfClosing.prefab", "rect: {}\ncomponents: {ProbeScreen: {closeOnInit: true}}\n");
    // The registered name must match the component key in the templates, and must be known before
    // the first of them is built.
    Start([](engine::ComponentRegistry& registry) { registry.Register<ProbeScreen>("ProbeScreen"); });
  }

  /// Shows the screen and runs frames until its first show is done.
  ProbeScreen* Open(const std::string& id, UITier tier, ScreenData data = {}) {
    // The result of the wait is not checked: a load that fails or never ends shows up as a null
    // screen, so callers assert on the pointer. For a screen that is already loaded the wait ends
    // at once, without running a frame.
    Ui().ShowScreen(id, tier, std::move(data));
    RunUntil([&] { return !Ui().IsLoading(id); });
    return Ui().GetScreen<ProbeScreen>(id);
  }
};

TEST_F(UISystemTest, TheTiersAreSortedCanvasesUnderTheInterfaceRoot) {
  const std::pair<const char*, int> tiers[] = {{"TierA", 100}, {"TierB", 300}, {"TierC", 500}};
  for (const auto& [name, order] : tiers) {
    engine::GameObject* tier = GetScene().Find(std::string("UIRoot/") + name + " - Layer");
    ASSERT_NE(tier, nullptr) << name;
    auto* canvas = tier->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), order);
    EXPECT_EQ(Ui().TierTransform(order), &tier->GetTransform());
  }
  // Tier orders are matched exactly: 200 lies between two tiers and gives null rather than the
  // nearest one.
  EXPECT_EQ(Ui().TierTransform(200), nullptr);
}

TEST_F(UISystemTest, AFirstShowLoadsOneInstanceAndHandsItTheFirstRequestsData) {
  Ui().ShowScreen("Test/Probe", UITier::TierB, ProbeScreenData{1});
  Ui().ShowScreen("Test/Probe", UITier::TierB, ProbeScreenData{2});  // dropped: still loading
  // Until the load lands the screen counts as closed and cannot be fetched; IsLoading is the only
  // one of these three calls that shows a request is pending.
  EXPECT_TRUE(Ui().IsLoading("Test/Probe"));
  EXPECT_TRUE(Ui().IsScreenClosed("Test/Probe"));
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/Probe"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading("Test/Probe"); }));

  ProbeScreen* screen = Ui().GetScreen<ProbeScreen>("Test/Probe");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"init 1", "show 1"}));
  EXPECT_EQ(screen->ScreenId(), "Test/Probe");
  EXPECT_EQ(screen->LayerOrder(), 300);
  EXPECT_EQ(screen->CachedTransform(), &screen->GetTransform());
  EXPECT_FALSE(Ui().IsScreenClosed("Test/Probe"));
  EXPECT_EQ(screen->GetGameObject().Parent()->Name(), "TierB - Layer");
  EXPECT_EQ(Ui().OpenScreenIds(), std::vector<std::string>{"Test/Probe"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UISystemTest, RequestsForNoTierOrTheWrongDataAreRefusedWithoutHarm) {
  // An unknown tier is turned down before any load begins. The later count of exactly two errors
  // also means that this request logs none.
  Ui().ShowScreen("Test/Probe", 200, ProbeScreenData{1});
  EXPECT_FALSE(Ui().IsLoading("Test/Probe"));
  Frames(3);
  EXPECT_TRUE(Ui().IsScreenClosed("Test/Probe"));

  ProbeScreen* screen = Open("Test/Probe", UITier::TierA, std::string("not the screen's record"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"init -", "show -"}));
  ASSERT_EQ(errors.size(), 2u) << "refused at the first show and at the show";
  EXPECT_NE(errors[0].find("ProbeScreenData"), std::string::npos) << errors[0];

  // A template without a screen on its root is reported and not kept half-shown.
  errors.clear();
  Ui().ShowScreen("Test/NoScreen", UITier::TierA);
  RunUntil([&] { return !Ui().IsLoading("Test/NoScreen"); });
  Frames(1);
  EXPECT_TRUE(Ui().IsScreenClosed("Test/NoScreen"));
  EXPECT_EQ(GetScene().Find("UIRoot/TierA - Layer/NoScreen"), nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UISystemTest, ShowingAnOpenScreenAgainShowsItWithTheNewDataOnItsFirstTierAtTheTop) {
  ProbeScreen* probe = Open("Test/Probe", UITier::TierB, ProbeScreenData{1});
  ProbeScreen* other = Open("Test/Other", UITier::TierB);
  ASSERT_TRUE(probe && other);
  engine::GameObject* tier = probe->GetGameObject().Parent();
  EXPECT_EQ(tier->Child(tier->ChildCount() - 1), &other->GetGameObject());

  // The TierC argument has no effect on a screen that already exists: parent and order stay those
  // of TierB. Only the data and the place among its siblings change, and there is no second init.
  Ui().ShowScreen("Test/Probe", UITier::TierC, ProbeScreenData{2});
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"init 1", "show 1", "show 2"}));
  EXPECT_EQ(probe->GetGameObject().Parent(), tier) << "it stays on the tier it was made on";
  EXPECT_EQ(tier->Child(tier->ChildCount() - 1), &probe->GetGameObject()) << "and moves above its siblings";
  EXPECT_EQ(probe->LayerOrder(), 300);
  EXPECT_EQ(Ui().OpenScreenIds(), (std::vector<std::string>{"Test/Other", "Test/Probe"}));
}

TEST_F(UISystemTest, AScreenShownAgainBeforeItsRecycleTimeIsTheSameInstance) {
  ProbeScreen* screen = Open("Test/Probe", UITier::TierB, ProbeScreenData{1});
  ASSERT_NE(screen, nullptr);
  // A Ref tests false once its object is destroyed, so it can be asked about an instance that a
  // raw pointer could no longer reach.
  const Ref<engine::GameObject> object = &screen->GetGameObject();
  screen->Close();
  screen->Close();  // a second close changes nothing: no second hide, nothing more queued
  EXPECT_TRUE(Ui().IsScreenClosed("Test/Probe"));
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/Probe"), nullptr);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(Ui().RecycleQueueSize(), 1u);

  // Eight seconds is inside the ten-second wait. The two waits add up to 16 s, so a countdown that
  // carried on from the first close would have run out 2 s into the second wait, and the last show
  // would make a new instance.
  Seconds(8);
  Ui().ShowScreen("Test/Probe", UITier::TierB, ProbeScreenData{2});
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/Probe"), screen);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"init 1", "show 1", "hide", "show 2"}));

  // The next close counts from 10 s again: 8 s later it is still there to be reused.
  screen->Close();
  Seconds(8);
  Ui().ShowScreen("Test/Probe", UITier::TierB, ProbeScreenData{3});
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/Probe"), screen);
}

TEST_F(UISystemTest, AClosedScreenLeavesTheRegistryAfterTenSecondsAndIsDestroyedTenLater) {
  ProbeScreen* screen = Open("Test/Probe", UITier::TierB, ProbeScreenData{1});
  ASSERT_NE(screen, nullptr);
  const Ref<engine::GameObject> old = &screen->GetGameObject();
  screen->Close();
  // The margins straddle the limit: at 9.5 s the record is still queued, at 10.5 s it has moved to
  // the destroy queue.
  Seconds(9.5);
  EXPECT_EQ(Ui().RecycleQueueSize(), 1u);
  Seconds(1);
  EXPECT_EQ(Ui().RecycleQueueSize(), 0u);
  EXPECT_EQ(Ui().DestroyQueueSize(), 1u);
  EXPECT_TRUE(Ui().IsScreenClosed("Test/Probe"));
  ASSERT_TRUE(old) << "recycled, not yet destroyed";

  // A new show makes a new instance at once (the template is cached) while the old one waits hidden.
  Ui().ShowScreen("Test/Probe", UITier::TierB, ProbeScreenData{2});
  ProbeScreen* fresh = Ui().GetScreen<ProbeScreen>("Test/Probe");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(&fresh->GetGameObject(), old.Get());
  EXPECT_EQ(fresh->calls, (std::vector<std::string>{"init 2", "show 2"}));
  EXPECT_FALSE(old->ActiveSelf());

  // The old instance closing again must not close the new one.
  old->GetComponent<ProbeScreen>()->Close();
  // Both instances have the same id, so a close has to be matched to the instance and not just to
  // the id.
  EXPECT_FALSE(Ui().IsScreenClosed("Test/Probe"));

  // Recycling came about 10 s after the close. This wait ends at about 19.5 s, just before
  // destruction is due, and the next at about 21.5 s, just after.
  Seconds(9);
  EXPECT_TRUE(old);
  Seconds(2);
  EXPECT_FALSE(old) << "destroyed about ten seconds after it was recycled";
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/Probe"), fresh);
}

TEST_F(UISystemTest, ClosedScreensShareTheQueueAndNothingCountsDownWhileTimeStands) {
  ProbeScreen* screens[] = {Open("Test/Probe", UITier::TierA), Open("Test/Other", UITier::TierB),
                            Open("Test/Third", UITier::TierC)};
  for (ProbeScreen* screen : screens) ASSERT_NE(screen, nullptr);

  // Frames still run at scale 0 but game time does not advance, so 40 s of them would be ample to
  // empty the queue if it counted real time.
  host->GetClock().SetTimeScale(0);
  for (ProbeScreen* screen : screens) screen->Close();
  Seconds(40);
  EXPECT_EQ(Ui().RecycleQueueSize(), 3u) << "a paused game recycles nothing";

  host->GetClock().SetTimeScale(1);
  // The three records take turns, so each needs about 30 s to count its own 10 s. After 25 s each
  // has had about 8.3 s; after 32 s about 10.7 s, and all have moved on.
  Seconds(25);
  EXPECT_EQ(Ui().RecycleQueueSize(), 3u) << "each record counts down only every third frame";
  Seconds(7);
  EXPECT_EQ(Ui().RecycleQueueSize(), 0u);
  EXPECT_EQ(Ui().DestroyQueueSize(), 3u);
}

// The close comes from inside OnInit, before the first show is finished. The manager must not mark
// the screen open afterwards, yet must still queue it for recycling like any other closed screen.
TEST_F(UISystemTest, AScreenThatClosesItselfAsItComesUpIsClosed) {
  Ui().ShowScreen("Test/SelfClosing", UITier::TierB, {});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading("Test/SelfClosing"); }));
  EXPECT_TRUE(Ui().IsScreenClosed("Test/SelfClosing"));
  EXPECT_EQ(Ui().GetScreen<ProbeScreen>("Test/SelfClosing"), nullptr);
  EXPECT_EQ(Ui().RecycleQueueSize(), 1u);
}

TEST_F(UISystemTest, AScreenWhoseTemplateFailedCanBeAskedForAgain) {
  errors.clear();
  Ui().ShowScreen("Test/Missing", UITier::TierA, {});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading("Test/Missing"); }, 60)) << "a failed load ends the loading";
  EXPECT_FALSE(errors.empty()) << "the failure is reported";
  // The template is written only after the first failure, so the second request succeeds only if
  // the failed load was not remembered.
  AddTemplate("UI/Test/Missing.prefab", "rect: {}\ncomponents: {ProbeScreen: {}}\n");
  ProbeScreen* screen = Open("Test/Missing", UITier::TierA);
  ASSERT_NE(screen, nullptr) << "the second request loads it";
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"init -", "show -"}));
}

TEST_F(UISystemTest, NestedCanvasesSortAboveTheirTierFromTheirTemplateOrder) {
  ProbeScreen* screen = Open("Test/Layered", UITier::TierB);
  ASSERT_NE(screen, nullptr);
  engine::GameObject& root = screen->GetGameObject();
  // The tier's 300 plus the template's 5.
  EXPECT_EQ(root.Find("nested")->GetComponent<engine::Canvas>()->SortingOrder(), 305);
  // Off at the first show: it keeps the template's order when it comes on later.
  root.Find("later")->SetActive(true);
  EXPECT_EQ(root.Find("later")->GetComponent<engine::Canvas>()->SortingOrder(), 7);

  // A second order replaces the first rather than adding to it.
  screen->SetLayerOrder(500);
  // The base is the template's 5, not the current 305, so the result is 505 and not 805. The other
  // canvas is active by now and gets 500 + 7.
  EXPECT_EQ(root.Find("nested")->GetComponent<engine::Canvas>()->SortingOrder(), 505);
  EXPECT_EQ(root.Find("later")->GetComponent<engine::Canvas>()->SortingOrder(), 507);
}

TEST_F(UISystemTest, OneHideEndsAnyNumberOfMaskShows) {
  engine::GameObject* global = GetScene().Find("UIRoot/GlobalMask");
  engine::GameObject* loading = GetScene().Find("UIRoot/LoadingMask");
  ASSERT_TRUE(global && loading);
  EXPECT_FALSE(global->ActiveSelf());
  Ui().ShowGlobalMask();
  Ui().ShowGlobalMask();
  EXPECT_TRUE(global->ActiveSelf());
  // Shows are not counted: after two of them, a single hide is enough to turn the mask off.
  Ui().HideGlobalMask();
  EXPECT_FALSE(global->ActiveSelf());
  Ui().ShowLoadingMask();
  EXPECT_TRUE(loading->ActiveSelf());
  Ui().HideLoadingMask();
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_GT(global->GetComponent<engine::Canvas>()->SortingOrder(), 500) << "above every tier";
}

}  // namespace
}  // namespace stelvane
