#include <gtest/gtest.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/render/skeleton_renderer.hpp"
#include "world_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::WorldTest;

constexpr Color8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A skeleton of three half-unit squares on the 200 by 400 test screen (origin at pixel 100, 200): a red one
// at the origin, a two-coloured one on a bone mirrored to the left of it, and a green one on top that
// overlaps the red one. The glow slot is additive.
class SkeletonRendererTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    AddContent("Rig/red.png", PngBytes(Solid(50, 50, kRed)));
    AddContent("Rig/green.png", PngBytes(Solid(50, 50, kGreen)));
    Bitmap split(50, 50, kRed);
    for (int y = 0; y < 50; ++y)
      for (int x = 25; x < 50; ++x) split.Set(x, y, kBlue);
    AddContent("Rig/split.png", PngBytes(split));
    AddContent("Rig/glow.png", PngBytes(Solid(50, 50, {0, 0, 160, 255})));
    Library();
  }

  SkeletonAnimation* Make(const std::string& name, const std::string& text, glm::vec2 at = {0, 0}) {
    GameObject* object = scene->CreateObject(name);
    object->GetTransform().SetPosition({at.x, at.y, 0});
    auto* animation = object->AddComponent<SkeletonAnimation>();
    animation->SetSkeleton(SkeletonData::Parse(text, name));
    object->AddComponent<SkeletonRenderer>();
    return animation;
  }

  // Draws until every picture has arrived; the library loads them on first sight.
  Bitmap DrawLoaded(const std::vector<std::string>& pictures) {
    Draw();
    EXPECT_TRUE(StepUntil([&] {
      for (const auto& picture : pictures)
        if (!library->Find(picture)) return false;
      return true;
    }));
    return Draw();
  }
};

constexpr const char* kRig = R"(
bones:
  - {name: root}
  - {name: side, parent: root, position: [-0.5, 0], scale: [-1, 1]}
  - {name: top, parent: root, position: [0.25, 0]}
slots:
  - {name: base, bone: root, attachment: a, attachments: {a: {picture: Rig/red.png, size: [0.5, 0.5]}}}
  - {name: side, bone: side, attachment: a, attachments: {a: {picture: Rig/split.png, size: [0.5, 0.5], pivot: [0, 0.5]}}}
  - {name: top, bone: top, attachment: a, attachments: {a: {picture: Rig/green.png, size: [0.5, 0.5]}}}
animations:
  fade:
    slots:
      top: {color: [{time: 0, value: "#FFFFFF00"}]}
)";

TEST_F(SkeletonRendererTest, DrawsSlotsBackToFrontWithMirroredBonesInOneCall) {
  Make("rig", kRig);
  const Bitmap frame = DrawLoaded({"Rig/red.png", "Rig/green.png", "Rig/split.png"});
  EXPECT_TRUE(Near(frame.At(85, 200), kRed));     // the base, left of where the top covers it
  EXPECT_TRUE(Near(frame.At(110, 200), kGreen));  // the top slot is drawn over the base
  EXPECT_TRUE(Near(frame.At(140, 200), kGreen));
  // The mirrored bone hangs its picture leftwards from x = -0.5, so its blue right half lands furthest out.
  EXPECT_TRUE(Near(frame.At(10, 200), kBlue));
  EXPECT_TRUE(Near(frame.At(40, 200), kRed));
  EXPECT_TRUE(Near(frame.At(60, 200), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(100, 240), {0, 0, 0, 255}));
  // Three pictures of one atlas page: one draw call.
  EXPECT_EQ(system->LastDrawCalls(), 1);
}

TEST_F(SkeletonRendererTest, FollowsTheAnimatedColourTheSortingLayerAndAdditiveSlots) {
  SkeletonAnimation* rig = Make("rig", kRig);
  auto* renderer = rig->GetComponent<SkeletonRenderer>();
  renderer->SetSortingLayer("Enemy");
  // A square on the layer below is hidden by the skeleton; one on the layer above covers it.
  Square("above", {0.15f, 0}, {255, 255, 0, 255}, 20)->SetSortingLayer("Player");
  Square("below", {0, 0}, {255, 255, 255, 255}, 20)->SetSortingLayer("Default");
  ASSERT_TRUE(rig->SetAnimation(0, "fade", true));
  rig->Advance(0.1f);
  Bitmap frame = DrawLoaded({"Rig/red.png", "Rig/split.png"});  // a faded slot asks for nothing
  EXPECT_TRUE(Near(frame.At(140, 200), {0, 0, 0, 255}));        // the top slot is faded out
  EXPECT_TRUE(Near(frame.At(95, 200), kRed));
  EXPECT_TRUE(Near(frame.At(115, 200), {255, 255, 0, 255}));

  SkeletonAnimation* glow = Make("glow", R"(
bones: [{name: root}]
slots:
  - {name: glow, bone: root, blend: additive, attachment: a, attachments: {a: {picture: Rig/glow.png, size: [0.2, 0.2]}}}
)",
                                 {-0.1f, 0});
  glow->GetComponent<SkeletonRenderer>()->SetSortingLayer("Enemy");
  glow->GetComponent<SkeletonRenderer>()->SetOrderInLayer(1);
  frame = DrawLoaded({"Rig/glow.png"});
  EXPECT_TRUE(Near(frame.At(85, 200), {255, 0, 160, 255}));  // added to the red beneath
  EXPECT_TRUE(Near(frame.At(85, 160), {0, 0, 0, 255}));
}

TEST_F(SkeletonRendererTest, AsksForEveryPictureOfTheRigBeforeItIsFirstDrawn) {
  // A game that draws only now and then (a picture taken of a running game) must find the skeleton complete
  // the first time it draws it, a picture shown only by an animation key included.
  Make("rig", R"(
bones: [{name: root}]
slots:
  - {name: face, bone: root, attachment: a, attachments: {a: {picture: Rig/red.png, size: [0.5, 0.5]}, b: {picture: Rig/green.png, size: [0.5, 0.5]}}}
)");
  EXPECT_TRUE(StepUntil([&] { return library->Find("Rig/red.png") && library->Find("Rig/green.png"); }));
  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 200), kRed));
}

}  // namespace
}  // namespace engine
