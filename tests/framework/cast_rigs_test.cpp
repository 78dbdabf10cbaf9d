#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/files.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/composition/rig_library.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace stelvane {
namespace {

// The cast as a battle shows them, built from templates that name their rigs by address.
constexpr const char* kBattle = R"(
children:
  camera:
    components:
      Camera: {orthographicSize: 9.6, clearColor: "#1A2150"}
  owl:
    transform: {position: [0, 4.6, 0]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Quoraths/1/quorath_1.rig, animation: idle}
      SkeletonRenderer: {sortingLayer: Enemy}
  wisp:
    transform: {position: [-3, -0.6, 0]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Minions/wisp.rig, animation: idle}
      SkeletonRenderer: {sortingLayer: Enemy, orderInLayer: 1}
  exploder:
    transform: {position: [0, -1.4, 0]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Minions/exploder.rig, animation: idle}
      SkeletonRenderer: {sortingLayer: Enemy, orderInLayer: 1}
  stealer:
    transform: {position: [3, -0.6, 0]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Minions/stealer.rig, animation: idle}
      SkeletonRenderer: {sortingLayer: Enemy, orderInLayer: 1}
  stelvane:
    transform: {position: [0, -6.4, 0]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Stelvane/stelvane.rig, animation: idle}
      SkeletonRenderer: {sortingLayer: Player}
)";

struct Rgb {
  int r, g, b;
};

// How many pixels of a box (left, top, right, bottom) pass `test`.
template <typename Test>
int Count(const engine::Bitmap& shot, std::array<int, 4> box, Test test) {
  int count = 0;
  for (int y = box[1]; y < box[3]; ++y) {
    for (int x = box[0]; x < box[2]; ++x) {
      const engine::Color8 pixel = shot.At(x, y);
      if (test(Rgb{pixel.r, pixel.g, pixel.b})) ++count;
    }
  }
  return count;
}

// The owl again, small, standing in the interface's bottom right corner as on a home screen.
constexpr const char* kPortrait = R"(
rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
components:
  Canvas: {sortingOrder: 10}
children:
  owl:
    rect: {anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-160, 180], sizeDelta: [240, 240]}
    components:
      SkeletonAnimation: {skeleton: GamePlay/Quoraths/1/quorath_1.rig, animation: idle}
      SkeletonGraphic: {pixelsPerUnit: 25, raycastTarget: false}
)";

class CastRigs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-rigs-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    HostOptions options;
    options.dataDir = folder;
    options.contentDir = STELVANE_CONTENT_DIR;
    options.headless = true;
    options.startGame = false;
    options.fixedDelayFrames = 1;
    host = std::make_unique<GameHost>(options, log);
  }
  void TearDown() override {
    host.reset();
    std::filesystem::remove_all(folder);
  }

  engine::Bitmap Shot(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(STELVANE_BUILD_DIR) / "rigs" / name;
    std::filesystem::create_directories(file.parent_path());
    host->Screenshot(file);
    const std::string png = engine::Files::Read(file).value();
    return engine::Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
  }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  std::unique_ptr<GameHost> host;
};

// Every rig of the cast reads, and has the animations the game plays on it.
TEST_F(CastRigs, EveryRigLoadsWithItsAnimations) {
  const std::vector<std::string> minions = {"beamer",   "charger",   "exploder",   "giant",     "healer",   "immune",
                                            "shielded", "slime",     "speeder",    "splitling", "splitter", "stealer",
                                            "summoner", "swallower", "teleporter", "wisp"};
  std::vector<std::pair<std::string, std::vector<std::string>>> rigs;
  for (const auto& minion : minions) rigs.push_back({"GamePlay/Minions/" + minion + ".rig", {"idle", "hit"}});
  rigs.push_back({"GamePlay/Stelvane/stelvane.rig", {"idle", "move", "cast", "hurt", "die"}});
  engine::Lifetime owner(host->GetScene().Slots());
  RigLibrary& library = host->GetPresentation().Rigs();
  int answers = 0;
  for (const auto& [address, animations] : rigs) {
    ASSERT_TRUE(library.LoadSkeleton(
        address, owner.GetHandle(), [&, address, animations](std::shared_ptr<const engine::SkeletonData> data) {
          ++answers;
          ASSERT_TRUE(data) << address;
          for (const auto& name : animations) {
            const engine::AnimationData* animation = data->FindAnimation(name);
            ASSERT_TRUE(animation) << address << " " << name;
            EXPECT_GT(animation->duration, 0) << address << " " << name;
          }
          const engine::AnimationData* idle = data->FindAnimation("idle");
          EXPECT_GE(idle->duration, 1.0f) << address;
          EXPECT_LE(idle->duration, 2.0f) << address;
          EXPECT_TRUE(data->FindAnchor(address.ends_with("stelvane.rig") ? "hit" : "number")) << address;
        }));
  }
  for (int frame = 0; frame < 10 && answers < static_cast<int>(rigs.size()); ++frame) host->Frame(false);
  EXPECT_EQ(answers, static_cast<int>(rigs.size()));
  EXPECT_TRUE(library.FindSkeleton("GamePlay/Stelvane/stelvane.rig"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CastRigs, BattleSceneDrawsTheOwlTheMinionsAndTheStelvaneInAFewCalls) {
  Presentation& presentation = host->GetPresentation();
  // The scene brings its own camera; the game's battlefield camera stays out of the picture and the count.
  host->GetContainer().Resolve<engine::Camera>()->SetEnabled(false);
  // So does the battlefield's own Stelvane, waiting at home where this scene's camera would see it.
  if (engine::GameObject* unit = host->GetScene().Find("GamePlayScene/stelvaneParent")) unit->SetActive(false);
  presentation.Templates().Add("Test/Battle.prefab", kBattle);
  presentation.Templates().Add("Test/Portrait.prefab", kPortrait);
  engine::GameObject* battle = presentation.GetInstantiator().Instantiate("Test/Battle.prefab", nullptr);
  engine::GameObject* portrait =
      presentation.GetInstantiator().Instantiate("Test/Portrait.prefab", presentation.InterfaceRoot());
  std::vector<engine::SkeletonAnimation*> cast;
  battle->GetComponentsInChildren(cast);
  ASSERT_EQ(cast.size(), 5u);
  cast.push_back(portrait->Find("owl")->GetComponent<engine::SkeletonAnimation>());
  for (int frame = 0; frame < 60; ++frame) host->Frame();  // a second of idle, pictures arriving on the way
  for (engine::SkeletonAnimation* member : cast) {
    ASSERT_TRUE(member->Skeleton()) << member->GetGameObject().Path();
    EXPECT_EQ(member->CurrentAnimation(0), "idle");
    EXPECT_GT(member->TrackTime(0), 0.8f);
  }
  const engine::Bitmap shot = Shot("battle.png");
  ASSERT_EQ(shot.Width(), 1080);
  EXPECT_TRUE(errors.empty()) << errors.front();
  const int calls = presentation.World().LastDrawCalls();
  EXPECT_GT(calls, 0);
  // The owl's halo and crystal are too large for the shared pages and have textures of their own, and each
  // additive glow is a call between two ordinary ones; one call a slot would be thirty.
  EXPECT_LE(calls, 10) << presentation.World().LastItemCount() << " pieces";

  // The background where nothing stands.
  for (const auto& [x, y] : {std::pair{10, 1900}, {1070, 1900}, {540, 1250}}) {
    const engine::Color8 pixel = shot.At(x, y);
    EXPECT_TRUE(pixel.r == 26 && pixel.g == 33 && pixel.b == 80) << x << "," << y;
  }
  // Each part where it belongs, judged by its colour over a box, so that the idle motion does not matter. A
  // mirrored pair fills both of its boxes, and a part drawn beneath another (a crystal under the owl's body,
  // a scarf under the Stelvane's cloak) would leave its box empty.
  auto yellow = [](Rgb c) { return c.r > 220 && c.g > 160 && c.b < 110; };
  auto pink = [](Rgb c) { return c.r > 200 && c.g < 90 && c.b > 90; };
  auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 240; };
  auto red = [](Rgb c) { return c.r > 200 && c.g < 90 && c.b < 100; };
  auto magenta = [](Rgb c) { return c.r > 170 && c.g < 70 && c.b > 90; };
  auto orange = [](Rgb c) { return c.r > 220 && c.g > 90 && c.g < 160 && c.b < 60; };
  auto lantern = [](Rgb c) { return c.r > 230 && c.g > 190 && c.b > 80; };
  EXPECT_GT(Count(shot, {40, 200, 200, 450}, yellow), 1500) << "the owl's left wing tips";
  EXPECT_GT(Count(shot, {880, 200, 1040, 450}, yellow), 1500) << "the owl's right wing tips";
  EXPECT_GT(Count(shot, {510, 630, 570, 700}, pink), 300) << "the gem of the owl's crystal";
  EXPECT_GT(Count(shot, {140, 960, 200, 1040}, white), 300) << "the wisp's left wing";
  EXPECT_GT(Count(shot, {280, 960, 340, 1040}, white), 300) << "the wisp's right wing";
  EXPECT_GT(Count(shot, {480, 1040, 600, 1160}, red), 3000) << "the exploder";
  EXPECT_GT(Count(shot, {700, 930, 790, 1040}, magenta), 600) << "the stealer's left wing";
  EXPECT_GT(Count(shot, {890, 930, 980, 1040}, magenta), 600) << "the stealer's right wing";
  EXPECT_GT(Count(shot, {360, 1500, 470, 1580}, orange), 400) << "the Stelvane's scarf, trailing left";
  EXPECT_GT(Count(shot, {570, 1400, 640, 1480}, lantern), 300) << "the lantern of the staff, on the right";
  // The interface's owl is the world's at a quarter of the size, its origin at (920, 1740).
  EXPECT_GT(Count(shot, {795, 1665, 835, 1728}, yellow), 90) << "the small owl's left wing tips";
  EXPECT_GT(Count(shot, {1005, 1665, 1045, 1728}, yellow), 90) << "the small owl's right wing tips";
  EXPECT_GT(Count(shot, {912, 1772, 928, 1790}, pink), 15) << "the small owl's gem";
}

}  // namespace
}  // namespace stelvane
