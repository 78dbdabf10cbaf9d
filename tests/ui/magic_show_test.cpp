/*
 * Checks the looping spell previews against the game's clock, and how a preview handles a spell
 * that arrives after it was hidden, redirected or destroyed. Make turns the factory's callback
 * into a plain return value by running the game until the instance is there. The loop tests then
 * step time forward and read which parts are active or have moved, so their waits add up along one
 * timeline and changing one shifts every later check.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/clock.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/resources/template_factory.hpp"
#include "ui/preview/magic_show.hpp"
#include "ui/preview/magic_show_laser_beam.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {
namespace {

// The preview needs none of the game's flow, so the game is made without starting it.
class MagicShowTest : public UiHostFixture {
 protected:
  MagicShowTest() { startGame = false; }

  // Gives null if the instance does not arrive in time, after recording a failure with the first
  // logged error.
  engine::GameObject* Make(const std::string& address) {
    engine::GameObject* made = nullptr;
    Resolve<TemplateFactory>().Create(address, nullptr, [&](engine::GameObject* instance) { made = instance; });
    RunUntil([&] { return made != nullptr; });
    EXPECT_NE(made, nullptr) << address << (errors.empty() ? "" : ": " + errors.front());
    return made;
  }
  // Reads the part's own flag, whatever its parents' state; the path must exist.
  bool On(engine::GameObject& root, const char* path) { return root.Find(path)->ActiveSelf(); }
};

// The checks sit about 0.1 s off each change to leave room for the frame step: area2 at 1.9 and
// 2.1 s, area1 out at 2.6 s and back at 4.1 s.
TEST_F(MagicShowTest, FrostAreasSetOffInTurnEveryTwoSecondsAndGoOutAfterTheirRise) {
  Start();
  engine::GameObject* loop = Make("GamePlay/MagicShow/Magic_8.prefab");
  ASSERT_NE(loop, nullptr);
  Frames(1);
  EXPECT_TRUE(On(*loop, "area1")) << "the first area sets off at once";
  EXPECT_FALSE(On(*loop, "area2"));
  Seconds(1.9);
  EXPECT_FALSE(On(*loop, "area2"));
  Seconds(0.2);
  EXPECT_TRUE(On(*loop, "area2"));
  EXPECT_TRUE(On(*loop, "area1")) << "still rising";
  Seconds(0.5);
  EXPECT_FALSE(On(*loop, "area1")) << "gone 2.5 s after it set off";
  Seconds(1.5);
  EXPECT_TRUE(On(*loop, "area1")) << "its turn again at 4 s";

  // With the game's time stopped the loop stands still.
  Resolve<engine::FrameClock>().SetTimeScale(0);
  // Taken just after area1 set off again, while it is rising, so any movement would show.
  const float y = loop->Find("area1")->GetTransform().LocalPosition().y;
  Seconds(3);
  EXPECT_FLOAT_EQ(loop->Find("area1")->GetTransform().LocalPosition().y, y);
  // Three seconds of running time would have carried it past its 2.5 s, so its timer has stopped
  // too.
  EXPECT_TRUE(On(*loop, "area1"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Added up, the beam is seen on at about 1.7 s, off at 1.9 s and on again just after 3 s.
TEST_F(MagicShowTest, TheBeamIsOnForItsTimeOfEveryThreeSeconds) {
  Start();
  engine::GameObject* loop = Make("GamePlay/MagicShow/Magic_4.prefab");
  ASSERT_NE(loop, nullptr);
  auto* beam = loop->Find("beam")->GetComponent<MagicShowLaserBeam>();
  Frames(2);
  EXPECT_TRUE(beam->IsOn());
  EXPECT_TRUE(On(*loop, "beam/body"));
  Seconds(1.7);
  EXPECT_TRUE(beam->IsOn());
  Seconds(0.2);
  EXPECT_FALSE(beam->IsOn());
  EXPECT_FALSE(On(*loop, "beam/body"));
  Seconds(1.15);
  EXPECT_TRUE(beam->IsOn()) << "fires again at 3 s";
}

// The second weapons' loops: each is made from its template and keeps moving by the game's clock.
TEST_F(MagicShowTest, TheSecondWeaponsLoopsMoveByTheGamesClock) {
  Start();
  struct Case {
    int id;
    const char* moving;
  };
  for (const Case& c : {Case{5, "flame1"}, Case{6, "inner"}, Case{7, "ring"}}) {
    engine::GameObject* loop = Make(fmt::format("GamePlay/MagicShow/Magic_{}.prefab", c.id));
    ASSERT_NE(loop, nullptr) << c.id;
    Frames(2);
    engine::Transform& part = loop->Find(c.moving)->GetTransform();
    // Position and rotation are copied, and a change in either is enough, because a part may turn
    // on the spot.
    const glm::vec3 at = part.Position();
    const float turn = part.Rotation();
    Seconds(0.5);
    EXPECT_TRUE(part.GetGameObject().ActiveInHierarchy()) << c.id;
    EXPECT_TRUE(part.Position() != at || part.Rotation() != turn) << c.id << " " << c.moving;
    GetScene().Destroy(loop);
  }
  // Lets the last loop's removal play out, so an error logged by it is counted below.
  Frames(2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The owner hides while the spell's template is still on its way, or asks for another spell: what arrives for
// the earlier request is not placed.
TEST_F(MagicShowTest, ASpellThatArrivesForAHiddenOrRedirectedPreviewIsDropped) {
  Start();
  engine::GameObject* hidden = Make(std::string(MagicShow::PreviewAddress));
  ASSERT_NE(hidden, nullptr);
  auto* show = hidden->GetComponent<MagicShow>();
  show->Initialize(8);
  ASSERT_NE(show->RenderTexture(), nullptr);
  EXPECT_EQ(show->RenderTexture()->Size(), glm::ivec2(MagicShow::TextureSize, MagicShow::TextureSize));
  // No frame has run since Initialize, so the spell is still on its way when the preview is
  // hidden. The texture, in contrast, was there at once.
  hidden->SetActive(false);
  Frames(10);
  EXPECT_EQ(show->Spell(), nullptr);
  EXPECT_EQ(hidden->Find("vizuvPoint")->ChildCount(), 0u);

  engine::GameObject* shown = Make(std::string(MagicShow::PreviewAddress));
  auto* redirected = shown->GetComponent<MagicShow>();
  redirected->Initialize(8);
  redirected->Initialize(4);
  ASSERT_TRUE(RunUntil([&] { return redirected->Spell() != nullptr; }));
  // Extra frames give the dropped request for 8 time to show up; a second child would reveal it.
  Frames(10);
  EXPECT_EQ(shown->Find("vizuvPoint")->ChildCount(), 1u);
  // The beam component identifies the spell as number 4, the later request.
  EXPECT_NE(redirected->Spell()->GetComponentInChildren<MagicShowLaserBeam>(), nullptr);

  engine::GameObject* destroyed = Make(std::string(MagicShow::PreviewAddress));
  destroyed->GetComponent<MagicShow>()->Initialize(1);
  // No object is left to inspect, so the late arrival is judged by the error list alone.
  GetScene().Destroy(destroyed);
  Frames(10);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
