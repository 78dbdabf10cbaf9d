#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "engine/inject/container.hpp"
#include "engine/physics/circle_collider.hpp"
#include "spells/behaviour/magic_element_installer.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/spell_scene_fixture.hpp"

namespace stelvane {
namespace {

// A file that cannot be opened yields an empty string, with no failure reported at this point.
std::string Baked(const std::string& address) {
  std::ifstream file(std::string(BAKED_CONTENT) + "/local/" + address);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Records the order of the set-up protocol.
class ProbeMagic final : public MagicBase {
 public:
  // Hands out the running flag, so a test can see through the public call whether a stop or a
  // revive took effect.
  bool ReleaseMagic() override { return IsInitialized(); }
  void ClearData() override { ++clears; }
  int initializes = 0, reinitializes = 0, clears = 0;
  // Both flags start at the opposite of what the test expects, so an Initialize that never ran
  // would fail the check.
  bool settingBeforeInitialize = false, initializedDuringInitialize = true;
  engine::Transform* transformDuringInitialize = nullptr;

 protected:
  // Takes a snapshot of what the base class has done by the time of this call. The test expects
  // the setting stored and the transform cached, but the initialized flag still down.
  void Initialize(const MagicSetting& setting) override {
    ++initializes;
    settingBeforeInitialize = GetMagicSetting().MagicId == setting.MagicId;
    transformDuringInitialize = CachedTransform();
    initializedDuringInitialize = IsInitialized();
  }
  void Reinitialize(const MagicSetting&) override { ++reinitializes; }
};

class FireBallTest : public SpellSceneFixture {
 protected:
  FireBallTest() {
    registry.Register<ProbeMagic>("ProbeMagic");
    for (const char* address : {"GamePlay/Magic/FireBall.prefab", "GamePlay/Magic/Magic_1.prefab"}) {
      library.Add(address, Baked(address));
    }
    Start();
    stelvane = StelvaneAt({0, -6, 0});
    magic = MakeSpell<FireBallMagic>("GamePlay/Magic/Magic_1.prefab", stelvane);
  }

  /// Damage, attack interval and bullet count, with the spell's speed of 10.
  static MagicSetting Level(double damage, float interval, int count) {
    // The explicit std::int32_t stores the count as an integer property, beside a double for the
    // damage and a float for the interval.
    return Setting(1, {{1, damage, "Damage"}, {2, interval, "AttackInterval"}, {3, std::int32_t{count}, "BulletCount"}},
                   std::vector<MagicProperty>{{1, std::int32_t{10}, ""}});
  }

  // Looks at scene roots only and skips inactive objects, so a ball that went back to the pool
  // drops out. The result follows the order of the roots, which is why the volley test reads each
  // ball's Index instead of its place in this list.
  std::vector<FireBall*> Flying() const {
    std::vector<FireBall*> balls;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (auto* ball = scene.Root(i)->GetComponent<FireBall>(); ball && scene.Root(i)->ActiveSelf()) {
        balls.push_back(ball);
      }
    }
    return balls;
  }

  engine::GameObject* stelvane = nullptr;
  FireBallMagic* magic = nullptr;
};

TEST_F(FireBallTest, SetUpProtocolOrdersTheSettingTheTransformAndTheFlag) {
  library.Add("Probe", "components: {ProbeMagic: {}}");
  ProbeMagic* probe = MakeSpell<ProbeMagic>("Probe", stelvane);
  probe->ResetState();  // never set up: stays stopped, clears once
  EXPECT_FALSE(probe->IsInitialized());
  EXPECT_EQ(probe->clears, 1);

  probe->SetUp(Setting(7, {}));
  EXPECT_TRUE(probe->settingBeforeInitialize);
  EXPECT_EQ(probe->transformDuringInitialize, &probe->GetTransform());
  EXPECT_FALSE(probe->initializedDuringInitialize);
  EXPECT_TRUE(probe->IsInitialized());

  // A stop holds the spell back until RestorativeRelease. ResetUp then takes the Reinitialize
  // path, so the count of Initialize calls stays at 1 while the new setting's id, 8, is already in
  // place.
  probe->ResetState();
  EXPECT_FALSE(probe->ReleaseMagic());
  probe->RestorativeRelease();
  EXPECT_TRUE(probe->ReleaseMagic());
  probe->ResetUp(Setting(8, {}));
  EXPECT_EQ(probe->initializes, 1);
  EXPECT_EQ(probe->reinitializes, 1);
  EXPECT_EQ(probe->MagicId(), 8);
  // Reinitialize does not touch this field, so it still holds what the single Initialize recorded.
  EXPECT_EQ(probe->transformDuringInitialize, &probe->GetTransform());
}

TEST_F(FireBallTest, ReleasesOnceAnIntervalOfGameTimeAndAtOnceAfterAStop) {
  EXPECT_FALSE(magic->ReleaseMagic()) << "not set up";
  magic->SetUp(Level(5, 0.5f, 1));
  ASSERT_TRUE(magic->Pool()->IsReady());
  Step();
  EXPECT_TRUE(magic->ReleaseMagic());
  EXPECT_FALSE(magic->ReleaseMagic()) << "once a frame at most";
  int released = 1;
  // An interval of 0.5 s is 30 frames, so releases fall near frames 30 and 60; the 61st frame
  // leaves room for rounding. With the one before the loop that makes 3.
  for (int frame = 0; frame < 61; ++frame) {  // a little over a second at 60 frames
    Step();
    released += magic->ReleaseMagic();
  }
  EXPECT_EQ(released, 3);  // at 0, 0.5 and 1.0 s

  clock.SetTimeScale(0.1f);  // bullet time: ten times slower
  released = 0;
  // Sixty frames at a tenth of the speed add only 0.1 s of game time, well short of the next
  // release half a second after the last.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    released += magic->ReleaseMagic();
  }
  EXPECT_EQ(released, 0);
  clock.SetTimeScale(0);
  StepFor(10);
  EXPECT_FALSE(magic->ReleaseMagic()) << "a pause stops the rhythm";
  clock.SetTimeScale(1);

  // No frame passes between the stop and the release below, so only a cleared attack time can let
  // it through.
  magic->ResetState();
  EXPECT_FALSE(magic->ReleaseMagic());
  magic->RestorativeRelease();
  EXPECT_TRUE(magic->ReleaseMagic()) << "the next attack time was cleared";
}

TEST_F(FireBallTest, AVolleyFansIntoARowAndTheBuffsChangeItsCountAndDamage) {
  magic->SetUp(Level(5, 0.5f, 3));
  // Fire() skips the interval check of ReleaseMagic, so volleys can follow each other within one
  // frame.
  magic->Fire();
  std::vector<FireBall*> balls = Flying();
  ASSERT_EQ(balls.size(), 3u);
  const float width = 0.96f;  // no picture is drawn here, so the row takes the template's spacing
  for (FireBall* ball : balls) {
    const int index = ball->GetSetting().Index;
    // The row runs from right to left: index 0 sits at 0.96, index 1 at 0 and index 2 at -0.96.
    EXPECT_FLOAT_EQ(ball->SpreadPosition().x, width - width * static_cast<float>(index)) << index;
    EXPECT_FLOAT_EQ(ball->SpreadPosition().y, -5.0f);
    EXPECT_DOUBLE_EQ(ball->GetSetting().Attack, 5);
  }

  magic->AddPropertiesBuff();
  magic->AddDamageBuff();
  magic->Fire();
  // The first 3 balls are still flying, as no frame has run, and the buff raises the new volley
  // from 3 to 5: 3 + 5 = 8.
  EXPECT_EQ(Flying().size(), 8u);
  int doubled = 0;
  // Counts the balls at 5 * 2 = 10 damage. The three fired before the buff keep their 5, so only
  // the new five match.
  for (FireBall* ball : Flying()) doubled += ball->GetSetting().IsDamageUpgrade && ball->GetSetting().Attack == 10;
  EXPECT_EQ(doubled, 5);
  magic->RemovePropertiesBuff();
  EXPECT_EQ(magic->FireCount(), 3);

  // The damage buff is still on here. Were it to survive the reset, the attack would read 12
  // instead of 6.
  magic->ResetUp(Level(6, 0.5f, 1));  // a new battle drops the buffs
  EXPECT_DOUBLE_EQ(magic->Attack(), 6);
  EXPECT_FALSE(magic->IsDamageUpgrade());
  magic->AddPropertiesBuff();
  EXPECT_EQ(magic->FireCount(), 3);
  magic->RemovePropertiesBuff();

  StepFor(3);  // all leave the field
  EXPECT_TRUE(Flying().empty());
  magic->Fire();
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_FLOAT_EQ(Flying()[0]->SpreadPosition().x, 0) << "a single ball goes straight up";
  EXPECT_FLOAT_EQ(Flying()[0]->SpreadPosition().y, -5.0f);
}

TEST_F(FireBallTest, ABallFliesUpAndGoesBackOnceWhenItLeavesTheField) {
  magic->SetUp(Level(5, 0.5f, 1));
  FireBall::FireBallPool& pool = *magic->Pool();
  // Taken after SetUp has filled the pool and before the first shot, as the figure to come back
  // to.
  const std::size_t idle = pool.InactiveCount();
  magic->Fire();
  FireBall* ball = Flying().at(0);
  engine::Ref<FireBall> flight(ball);
  // After 0.1 s the ball is still fanning out, between the start at -6 and its spread position at
  // -5.
  StepFor(0.1);
  const float afterSpread = ball->GetTransform().Position().y;
  EXPECT_GT(afterSpread, -6.0f);
  EXPECT_LT(afterSpread, -5.0f);
  StepFor(0.5);
  // At 10 units a second, 0.5 s makes 5 units. The tolerance of 0.2 is a little more than one
  // frame of flight, 10 / 60 or about 0.17.
  EXPECT_NEAR(ball->GetTransform().Position().y, afterSpread + 5.0f, 0.2f);

  // The field reporter and a hit in the same frame: one return.
  ball->Dispose();
  ball->Dispose();
  EXPECT_EQ(pool.ActiveCount(), 0u);
  // A second return that was not ignored would show here as one idle ball too many.
  EXPECT_EQ(pool.InactiveCount(), idle);
  EXPECT_FALSE(flight) << "a new flight is a new life";

  magic->Fire();
  StepFor(2.5);
  EXPECT_EQ(pool.ActiveCount(), 0u) << "left the top of the field";
  EXPECT_EQ(pool.InactiveCount(), idle);
}

TEST_F(FireBallTest, ABallThatLeavesAnySideOfTheFieldEndsThatFrame) {
  magic->SetUp(Level(5, 0.5f, 1));
  const engine::RectF field = Field().VisibleBoundary();
  // One place beyond each side. The one below is 0.5 out rather than 0.1, because the ball climbs
  // about 0.17 in the frame under test and could be back inside before it is checked.
  const glm::vec3 outside[] = {{field.x - 0.1f, 0, 0},
                               {field.x + field.width + 0.1f, 0, 0},
                               {0, field.y - 0.5f, 0},
                               {0, field.y + field.height + 0.1f, 0}};
  for (const glm::vec3& at : outside) {
    magic->Fire();
    FireBall* ball = Flying().at(0);
    StepFor(0.2);  // past the fan-out, flying straight up
    ball->GetTransform().SetPosition(at);
    Step();
    EXPECT_TRUE(Flying().empty()) << at.x << ", " << at.y;
  }
  magic->Fire();
  Flying().at(0)->GetTransform().SetPosition({field.x + 0.1f, field.y + 0.1f, 0});
  Step();
  EXPECT_EQ(Flying().size(), 1u) << "just inside a corner";
}

TEST_F(FireBallTest, ABallHurtsTheFirstEnemyItMeetsAndNoOther) {
  magic->SetUp(Level(7, 0.5f, 1));
  std::vector<Health*> healths;
  // The two stand 0.2 apart, so the ball can touch both in the same frame.
  for (float y : {-2.0f, -1.8f}) {  // two enemies, one just behind the other
    engine::GameObject* enemy = scene.CreateObject("enemy");
    enemy->SetLayer(9);
    enemy->GetTransform().SetPosition({0, y, 0});
    enemy->AddComponent<engine::CircleCollider>();
    enemy->AddComponent<AttackableTarget>()->SetGroup(AttackableGroup::Enemy);
    healths.push_back(enemy->AddComponent<Health>());
    healths.back()->Initialize(100);
  }
  magic->Fire();
  StepFor(1);
  // The sum leaves open which enemy was hit: one hit gives 200 - 7 = 193, two would give 186.
  EXPECT_DOUBLE_EQ(healths[0]->CurrentHealth() + healths[1]->CurrentHealth(), 193);
  EXPECT_EQ(magic->Pool()->ActiveCount(), 0u);
}

TEST_F(FireBallTest, ThePoolIsBoundByItsIdAndGoesWithTheSpell) {
  magic->SetUp(Level(5, 0.5f, 2));
  EXPECT_EQ(stelvaneContainer->TryResolve<FireBall::FireBallPool>(FireBallMagic::PoolId), magic->Pool());
  EXPECT_EQ(magic->Pool()->InactiveCount(), FireBallMagic::PoolInitialSize);
  magic->Fire();
  engine::Ref<FireBall> flying(Flying().at(0));
  // The spell goes while a ball is in flight. Its pool must lose the binding and take that ball
  // along, or the ball would outlive its owner.
  scene.Destroy(&magic->GetGameObject());
  Step();
  EXPECT_EQ(stelvaneContainer->TryResolve<FireBall::FireBallPool>(FireBallMagic::PoolId), nullptr);
  EXPECT_FALSE(flying);
  EXPECT_TRUE(Flying().empty());
}

TEST_F(FireBallTest, AnElementsAttackerIsFoundOnlyByItsId) {
  // An installer on an object with neither an attacker nor a boundary component must still come
  // up.
  library.Add("Bare", "components: {MagicElementInstaller: {}}");
  engine::GameObject* bare = instantiator.Instantiate("Bare", nullptr, &container);
  EXPECT_TRUE(bare->ActiveSelf());

  engine::GameObject* ball = instantiator.Instantiate("GamePlay/Magic/FireBall.prefab", nullptr, &container);
  // Falls back to the outer container when the element has none, so that the assertion below fails
  // cleanly instead of a null pointer being followed.
  engine::Container& own = ball->GetContainer() != &container ? *ball->GetContainer() : container;
  ASSERT_NE(&own, &container) << "the element has a container of its own";
  EXPECT_EQ(own.TryResolve<Attacker>(MagicElementInstaller::MagicAttackerId), ball->GetComponent<Attacker>());
  // A lookup without the id must come back empty, while the boundary component below is bound
  // without one.
  EXPECT_EQ(own.TryResolve<Attacker>(), nullptr);
  EXPECT_EQ(own.TryResolve<MagicOutOfBoundary>(), ball->GetComponent<MagicOutOfBoundary>());
}

}  // namespace
}  // namespace stelvane
