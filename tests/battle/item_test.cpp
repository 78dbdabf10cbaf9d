#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "battle/item/item_pickup.hpp"
#include "battle/waves_fixture.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/user/privilege_type.hpp"

namespace stelvane {
namespace {

using Calls = std::vector<std::string>;

class ItemTest : public WavesFixture {
 protected:
  ItemTest() {
    Begin({{1, 0}});  // minions that stay where they spawn
    // Pickups are collected only in live play, so every test starts in that state.
    Play().SetState(GamePlayState::GameStarted);
    bus->Subscribe<ItemEffectActiveSignal>(field->GetHandle(),
                                           [this](const ItemEffectActiveSignal& s) { active.push_back(s.Item->Id); });
    bus->Subscribe<ItemEffectInactiveSignal>(
        field->GetHandle(), [this](const ItemEffectInactiveSignal& s) { inactive.push_back(s.ItemId); });
  }

  /// Drops item `id` at `at` and steps until its pickup is made and its picture is in.
  ItemPickup* Drop(int id, glm::vec3 at, engine::Transform* target = nullptr) {
    const std::vector<std::int32_t> ids = {id};
    const std::vector<int> weights = {1};
    const std::size_t before = items->Pickups().size();
    Items().GenerateItem(ids, weights, at, target);
    // The pickup appears only when its template has loaded. If the wait runs out the result is
    // null, which is why callers assert it before use.
    if (!StepUntil([&] { return items->Pickups().size() > before; }, 1.0 / 60)) return nullptr;
    ItemPickup* pickup = items->Pickups().back();
    // This step also moves time on, so tests measure a pickup's way from where it stands on
    // return, not from `at`.
    Step(1.0 / 60);
    return pickup;
  }
  /// The Stelvane's body: a trigger tagged as the player.
  engine::GameObject* Player(glm::vec2 at) {
    engine::GameObject* player = scene->CreateObject("stelvane", field);
    player->SetTag("Player");
    player->GetTransform().SetPosition({at.x, at.y, 0});
    player->AddComponent<engine::CircleCollider>();
    return player;
  }

  std::vector<int> active;
  std::vector<int> inactive;
};

TEST_F(ItemTest, DurationsAndKindsFollowTheItemAndThePrivilege) {
  struct Case {
    int id;
    float duration;
    float privileged;
    bool buff;
  };
  // The privilege shortens only the hindering items 6, 7 and 8, from 15 s to 10. Item 10 has no
  // duration because it acts at once. An id outside the list, such as 42, gets 15 s and counts as
  // helpful.
  const std::vector<Case> cases = {{1, 15, 15, true},  {3, 15, 15, true},  {5, 15, 15, true},
                                   {6, 15, 10, false}, {7, 15, 10, false}, {8, 15, 10, false},
                                   {9, 5, 5, true},    {10, 0, 0, true},   {42, 15, 15, true}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Items().GetItemDuration(c.id), c.duration) << c.id;
    EXPECT_EQ(Items().IsBuffItem(c.id), c.buff) << c.id;
  }
  // The privilege takes effect on every later query, so the plain durations have to be checked in
  // a loop of their own before it.
  container.Resolve<PrivilegeSystem>()->AddPrivilege(PrivilegeType::ReduceDebuffDuration);
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Items().GetItemDuration(c.id), c.privileged) << c.id;
}

TEST_F(ItemTest, ADropListThatCannotGiveAnItemIsLoggedAndDropsNothing) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> ids;
    std::vector<int> weights;
    bool drops;
  };
  // A usable list has as many weights as ids and a total above zero, so {3, -3} fails with its sum
  // of 0. With {0, 5} the whole weight lies on the second id, which makes the random choice
  // certain.
  const std::vector<Case> cases = {
      {"one item", {3}, {1}, true},
      {"weights pick", {2, 4}, {0, 5}, true},
      {"empty", {}, {}, false},
      {"more ids than weights", {1, 2}, {1}, false},
      {"more weights than ids", {1}, {1, 1}, false},
      {"no positive weight", {1, 2}, {0, 0}, false},
      {"weights that cancel out", {1, 2}, {3, -3}, false},
  };
  for (const Case& c : cases) {
    lines.clear();
    // Pickups of earlier cases may still be falling, so the count is compared with the one before
    // the drop.
    const std::size_t before = items->Pickups().size();
    EXPECT_NO_THROW(Items().GenerateItem(c.ids, c.weights, {0, 2, 0}, nullptr)) << c.name;
    Run(0.3, 1.0 / 60);
    // That nothing dropped means something only once no load is pending; a late pickup would
    // otherwise go unnoticed.
    ASSERT_TRUE(StepUntil([&] { return catalogue->PendingCount() == 0; }));
    Step();
    EXPECT_EQ(items->Pickups().size(), before + (c.drops ? 1 : 0)) << c.name;
    EXPECT_EQ(ErrorCount(), c.drops ? 0u : 1u) << c.name;
    if (c.drops && c.ids.size() == 2) EXPECT_EQ(items->Pickups().back()->Info().Id, 4) << "weight 0 is never chosen";
  }
}

TEST_F(ItemTest, TimersRestartOnARepeatAndTellTheirEndOnce) {
  Items().PickUpItem(1);
  Run(10);
  // With 5 s left, the repeat sets the timer back to 15: it neither adds up to 20 nor opens a
  // second entry. The effect is applied again, but its end undoes it only once.
  Items().PickUpItem(1);
  ASSERT_EQ(items->ActiveEffects().size(), 1u);
  EXPECT_FLOAT_EQ(items->ActiveEffects()[0].RemainingTime, 15);
  Run(14.9);
  EXPECT_TRUE(inactive.empty());
  Run(0.2);
  EXPECT_EQ(inactive, std::vector<int>{1});
  EXPECT_EQ(stelvane.calls, (Calls{"+primary", "+primary", "-primary"}));

  stelvane.calls.clear();
  Items().PickUpItem(3);
  Items().PickUpItem(10);  // a full charge, no timer
  Items().PickUpItem(9);
  EXPECT_EQ(items->ActiveEffects().size(), 2u);
  frameClock.SetTimeScale(0);  // a pause stops the timers
  Run(20);
  EXPECT_TRUE(inactive.size() == 1);
  frameClock.SetTimeScale(0.1f);  // bullet time slows them tenfold
  // 49 s at a tenth are 4.9 s of item 9's 5, and the next 2 s bring it to 5.1, past its end. Item
  // 3 has then used 5.1 of its 15 s as well, so the 10.1 s at full speed cover the 9.9 that
  // remain.
  Run(49);
  EXPECT_EQ(inactive.size(), 1u);
  Run(2);
  EXPECT_EQ(inactive, (std::vector<int>{1, 9}));
  frameClock.SetTimeScale(1);
  Run(10.1);
  EXPECT_EQ(inactive, (std::vector<int>{1, 9, 3}));
  EXPECT_EQ(stelvane.calls, (Calls{"+primaryDamage", "+secondaryDamage", "+ultimateDamage", "charge 1.0", "+shield",
                                   "-shield", "-primaryDamage", "-secondaryDamage", "-ultimateDamage"}));
  EXPECT_TRUE(items->ActiveEffects().empty());
}

TEST_F(ItemTest, SlowingAndSpeedingTheMinionsShareOneTimer) {
  MinionSpawnSetting rules;
  rules.QuorathHp = 1000;
  rules.MinionIds = {1};
  // An interval of 100 s keeps a second wave out of the test, which runs for about 35 s after the
  // first.
  rules.SpawnIntervalMin = rules.SpawnIntervalMax = 100;
  rules.MinMinionsPerWave = rules.MaxMinionsPerWave = 2;
  rules.WaveHpPercentage = 0.1f;
  waves->StartGame(rules);
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  Minion* minion = waves->Minions().front();

  Items().PickUpItem(5);
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0.5f);
  Run(5);
  // Item 7 takes over the entry of item 5 with a fresh 15 s. The end of item 5 is never announced,
  // so only 7 appears in inactive.
  Items().PickUpItem(7);
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 1);
  ASSERT_EQ(items->ActiveEffects().size(), 1u);
  EXPECT_EQ(items->ActiveEffects()[0].ItemId, 7);
  EXPECT_FLOAT_EQ(items->ActiveEffects()[0].RemainingTime, 15);
  Run(15.1);
  EXPECT_EQ(inactive, std::vector<int>{7});
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0.5f) << "one reset takes back the speed-up from every minion";
  EXPECT_FLOAT_EQ(waves->SpeedRateDelta(), 0);

  // Knock-back and size have timers of their own, so here both effects run side by side and end
  // within the same 15.1 s.
  Items().PickUpItem(4);
  EXPECT_TRUE(minion->CanKnockBack());
  Items().PickUpItem(6);
  EXPECT_FLOAT_EQ(waves->ScaleRate(), 0.5f);
  Run(15.1);
  EXPECT_FALSE(minion->CanKnockBack());
  EXPECT_FLOAT_EQ(waves->ScaleRate(), 0);
}

TEST_F(ItemTest, APickupFallsBouncesOffTheSidesAndLeavesBelowTheScreen) {
  ItemPickup* pickup = Drop(2, {0, 2, 0});
  ASSERT_TRUE(pickup);
  const glm::vec3 velocity = pickup->Velocity();
  EXPECT_NEAR(glm::length(velocity), 3, 1e-4f);
  EXPECT_LT(velocity.y, 0);
  // The heading is random but within 10 degrees of straight down, so at speed 3 the sideways part
  // is at most 3 * sin(10°), about 0.52.
  EXPECT_LE(std::abs(velocity.x), 3 * std::sin(10.0f * 3.14159265f / 180) + 1e-4f);
  const float y = pickup->GetTransform().Position().y;
  Run(1.0);
  EXPECT_NEAR(pickup->GetTransform().Position().y, y - std::abs(velocity.y), 0.05f);

  // Dropped beyond the right limit, it flips its sideways motion every frame and so falls almost straight.
  ItemPickup* outside = Drop(2, {pickup->RightBoundary() + 1, 2, 0});
  ASSERT_TRUE(outside);
  const float x = outside->GetTransform().Position().x;
  Run(0.5);
  EXPECT_NEAR(outside->GetTransform().Position().x, x, 0.1f);

  // The pickup destroys itself at the end, so its raw pointer may be used only until the line is
  // crossed. After that the Ref tells whether it still exists.
  Ref<ItemPickup> ref(pickup);
  ASSERT_TRUE(StepUntil([&] { return pickup->GetTransform().LocalPosition().y < Field().BottomScreenLine(); }));
  // 0.9 s and then 1.1 s after crossing the line enclose the one second for which it lingers.
  Run(0.9);
  EXPECT_TRUE(ref) << "it lingers a second below the line";
  Run(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(ItemTest, ThePlayerCollectsAPickupOnlyDuringLivePlayAndOnlyOnceItShows) {
  engine::GameObject* player = Player({0, -3});
  // While this is set, pictures fail to load, so the pickup lies on the player and still shows
  // nothing.
  sprites.fail = true;
  ItemPickup* blank = Drop(1, {0, -3, 0});
  ASSERT_TRUE(blank);
  Run(0.2);
  EXPECT_TRUE(active.empty()) << "a pickup with no picture cannot be collected";
  // The blank one is removed so that it cannot be collected later and spoil the list of active
  // items.
  blank->GetGameObject().GetScene().Destroy(&blank->GetGameObject());
  sprites.fail = false;

  Play().SetState(GamePlayState::PhaseEnd);
  Ref<ItemPickup> pickup(Drop(8, {0, -2.5f, 0}));
  ASSERT_TRUE(pickup);
  Run(0.2);
  EXPECT_TRUE(active.empty()) << "not during a phase's end";
  EXPECT_TRUE(pickup);

  // Collection happens at the moment of contact, not while it lasts. The pickup met the player
  // during the phase's end, so the return to live play alone does not collect it.
  Play().SetState(GamePlayState::GameStarted);
  Run(0.2);
  EXPECT_TRUE(active.empty()) << "one already touching is not collected until it touches anew";
  // Dropped 3 units to the side, the second pickup touches nobody until the player is moved onto
  // it, which makes a fresh contact during live play.
  Ref<ItemPickup> second(Drop(8, {3, -2.6f, 0}));
  ASSERT_TRUE(second);
  player->GetTransform().SetPosition(second->GetTransform().Position());
  Run(0.1);
  EXPECT_EQ(active, std::vector<int>{8});
  EXPECT_FALSE(second) << "collected pickups go at once";
  EXPECT_EQ(stelvane.calls, Calls{"slow 0.5"});
}

TEST_F(ItemTest, AHelpfulPickupFliesToItsTargetAndAHinderingOneFalls) {
  engine::GameObject* player = Player({3, -8});
  ItemPickup* buff = Drop(3, {0, 4, 0}, &player->GetTransform());
  ItemPickup* debuff = Drop(6, {0, 4, 0}, &player->GetTransform());
  ASSERT_TRUE(buff && debuff);
  const glm::vec3 start = buff->GetTransform().Position();
  const float debuffX = debuff->GetTransform().Position().x;
  Run(0.5);
  const glm::vec3 moved = buff->GetTransform().Position() - start;
  EXPECT_NEAR(glm::length(moved), 4, 0.15f) << "8 units a second";
  const glm::vec3 towards = glm::normalize(glm::vec3(3, -8, 0) - start);
  EXPECT_GT(glm::dot(glm::normalize(moved), towards), 0.999f);
  // In half a second the falling item drifts at most about 0.26 sideways. Flying to the player as
  // the other one does, it would move about 0.97, beyond the tolerance.
  EXPECT_NEAR(debuff->GetTransform().Position().x, debuffX, 0.6f);
  // The way is about 12.4 units, some 1.5 s at 8 a second. The hindering item has fallen only
  // about 4.5 units by then and is far from the player, so 3 is the only item collected.
  ASSERT_TRUE(StepUntil([&] { return !active.empty(); }));
  EXPECT_EQ(active, std::vector<int>{3});
}

TEST_F(ItemTest, LeavingTheBattleDropsEffectsSilentlyAndEveryPickupEvenOneStillLoading) {
  Items().PickUpItem(2);
  const std::vector<std::int32_t> ids = {1};
  const std::vector<int> weights = {1};
  Items().GenerateItem(ids, weights, {0, 2, 0}, nullptr);  // the first asks for the template
  // The reset comes while the template is still loading, so the pickup would arrive after the
  // battle it was meant for.
  Items().ResetState();
  ASSERT_TRUE(StepUntil([&] { return catalogue->PendingCount() == 0; }));
  Run(0.2);
  EXPECT_TRUE(items->Pickups().empty());
  EXPECT_EQ(items->GetGameObject().ChildCount(), 0u) << "a pickup that arrives for a battle left is not kept";

  Ref<ItemPickup> pickup(Drop(1, {0, 2, 0}));
  ASSERT_TRUE(pickup);
  Items().PickUpItem(2);
  Items().ResetState();
  // 16 s outlast the 15 s of item 2, so a timer that had survived the reset would have reported
  // its end by now. Both applications stay in the calls with no matching removal.
  Run(16);
  EXPECT_FALSE(pickup);
  EXPECT_TRUE(items->ActiveEffects().empty());
  EXPECT_TRUE(inactive.empty()) << "a battle's end undoes nothing";
  EXPECT_EQ(stelvane.calls, (Calls{"+secondary", "+secondary"}));
}

}  // namespace
}  // namespace stelvane
