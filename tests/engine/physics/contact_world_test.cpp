#include "engine/physics/contact_world.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A contact as the test reads it: kind and the two user values, smaller first.
struct Seen {
  ContactKind kind;
  std::uint64_t first;
  std::uint64_t second;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os) {
  *os << (seen.kind == ContactKind::Enter ? "Enter(" : "Exit(") << seen.first << "," << seen.second << ")";
}

Seen Enter(std::uint64_t a, std::uint64_t b) { return {ContactKind::Enter, std::min(a, b), std::max(a, b)}; }
Seen Exit(std::uint64_t a, std::uint64_t b) { return {ContactKind::Exit, std::min(a, b), std::max(a, b)}; }

class ContactWorldTest : public ::testing::Test {
 protected:
  ColliderId Circle(std::uint64_t user, glm::vec2 at, float radius = 0.5f, int layer = 0, LayerMask mask = AllLayers) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Circle(radius);
    desc.pose.position = at;
    desc.layer = layer;
    desc.mask = mask;
    desc.user = user;
    return world.Add(desc);
  }

  ColliderId Add(std::uint64_t user, const ColliderShape& shape, glm::vec2 at) {
    ColliderDesc desc;
    desc.shape = shape;
    desc.pose.position = at;
    desc.user = user;
    return world.Add(desc);
  }

  void MoveTo(ColliderId id, glm::vec2 at) {
    Pose pose = world.GetPose(id);
    pose.position = at;
    world.SetPose(id, pose);
  }

  std::vector<Seen> Step(const std::function<void(const ContactEvent&)>& also = {}) {
    std::vector<Seen> seen;
    world.Step([&](const ContactEvent& event) {
      EXPECT_EQ(world.Contains(event.a) ? world.GetUser(event.a) : event.userA, event.userA);
      seen.push_back({event.kind, std::min(event.userA, event.userB), std::max(event.userA, event.userB)});
      if (also) also(event);
    });
    return seen;
  }

  ContactWorld world;
};

TEST_F(ContactWorldTest, TellsEnterOnceAndExitOnceWithBothSides) {
  const ColliderId a = Circle(1, {-3, 0});
  Circle(2, {0, 0});
  EXPECT_THAT(Step(), IsEmpty());

  MoveTo(a, {-0.9f, 0});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
  EXPECT_EQ(world.ContactCount(), 1u);
  MoveTo(a, {-0.5f, 0});  // still touching: nothing new
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_THAT(Step(), IsEmpty());

  MoveTo(a, {-1.1f, 0});
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2)));
  EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(ContactWorldTest, ShapesThatTouchOnlyAtTheirEdgeAreInContact) {
  Circle(1, {0, 0});
  Circle(2, {1.0f, 0});
  Add(3, ColliderShape::Box({1, 1}), {3, 0});
  Add(4, ColliderShape::Box({1, 1}), {4.5f, 0});  // a gap of 0.5 to the box beside it
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
}

TEST_F(ContactWorldTest, SwitchingOffEndsContactsAndOnAgainGivesAFreshEnter) {
  const ColliderId a = Circle(1, {0, 0});
  Circle(2, {0.5f, 0});
  Circle(3, {-0.5f, 0});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2), Enter(1, 3), Enter(2, 3)));

  world.SetEnabled(a, false);
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2), Exit(1, 3)));
  EXPECT_THAT(Step(), IsEmpty());
  world.SetEnabled(a, true);
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2), Enter(1, 3)));

  // Off and on again within one frame, as a pooled object returned and handed out again.
  world.SetEnabled(a, false);
  world.SetEnabled(a, true);
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2), Exit(1, 3), Enter(1, 2), Enter(1, 3)));
}

TEST_F(ContactWorldTest, AColliderSwitchedOffBeforeTheStepGetsNoEnter) {
  Circle(1, {0, 0});
  const ColliderId b = Circle(2, {0.5f, 0});
  world.SetEnabled(b, false);
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(ContactWorldTest, AColliderSwitchedOffByAnEarlierEnterOfTheSameStepGetsNoMore) {
  // A shot that ends itself at its first hit must not hit the second minion in the same step.
  const ColliderId shot = Circle(10, {0, -5}, 0.2f);
  Circle(1, {-0.3f, 0});
  Circle(2, {0.3f, 0});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));

  MoveTo(shot, {0, 0});
  const auto seen = Step([&](const ContactEvent& event) {
    if (event.userA == 10 || event.userB == 10) world.SetEnabled(shot, false);
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, ContactKind::Enter);
  EXPECT_EQ(seen[0].second, 10u);
  // The untold pair is not remembered, so no exit comes for it either: just the exit of the hit that was told.
  EXPECT_THAT(Step(), ElementsAre(Exit(seen[0].first, 10)));
  EXPECT_EQ(world.ContactCount(), 1u);  // the two minions
}

TEST_F(ContactWorldTest, TeleportStartsContactsOverAndDoesNotSweep) {
  const ColliderId a = Circle(1, {0, 0});
  Circle(2, {0.5f, 0});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
  Pose respawn;
  respawn.position = {0.2f, 0};
  world.Teleport(a, respawn);
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2), Enter(1, 2)));

  // Across a thin wall in one jump: a teleport passes through, an ordinary move does not.
  Add(3, ColliderShape::Box({0.05f, 10}), {5, 0});
  const ColliderId shot = Circle(4, {3, 5}, 0.1f);
  EXPECT_THAT(Step(), IsEmpty());
  respawn.position = {7, 5};
  world.Teleport(shot, respawn);
  EXPECT_THAT(Step(), IsEmpty());
  MoveTo(shot, {3, 5});
  EXPECT_THAT(Step(), ElementsAre(Enter(3, 4)));
}

TEST_F(ContactWorldTest, RemovingAColliderTellsTheExitWithItsHandle) {
  const ColliderId a = Circle(1, {0, 0});
  Circle(2, {0.5f, 0});
  Step();
  world.Remove(a);
  world.Remove(a);  // asking twice is harmless
  EXPECT_FALSE(world.Contains(a));
  const ColliderId reused = Circle(3, {5, 5});  // may take the freed slot
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2)));
  EXPECT_THROW(world.SetPose(a, Pose{}), std::out_of_range);
  EXPECT_EQ(world.GetUser(reused), 3u);
  EXPECT_EQ(world.ColliderCount(), 2u);
}

TEST_F(ContactWorldTest, ColliderPairsMeetOnlyWhenEachMaskHoldsTheOthersLayer) {
  constexpr int Enemy = 1, Player = 2, Shot = 3;
  struct Case {
    int layerA;
    LayerMask maskA;
    int layerB;
    LayerMask maskB;
    bool meet;
  };
  const Case cases[] = {
      {Enemy, LayerBit(Player), Player, LayerBit(Enemy), true},
      {Enemy, LayerBit(Player), Player, LayerBit(Shot), false},  // one-sided interest is not enough
      {Shot, LayerBit(Enemy), Enemy, LayerBit(Player) | LayerBit(Shot), true},
      {Enemy, AllLayers, Enemy, ~LayerBit(Enemy), false},
  };
  for (const Case& c : cases) {
    ContactWorld local;
    ColliderDesc a;
    a.layer = c.layerA;
    a.mask = c.maskA;
    ColliderDesc b = a;
    b.layer = c.layerB;
    b.mask = c.maskB;
    b.pose.position = {0.5f, 0};
    local.Add(a);
    local.Add(b);
    int enters = 0;
    local.Step([&](const ContactEvent&) { ++enters; });
    EXPECT_EQ(enters, c.meet ? 1 : 0) << c.layerA << "/" << c.layerB;
  }
}

// Which side searches for a pair depends on layers and on who moved; each pair must still be found exactly once.
TEST_F(ContactWorldTest, PairsAcrossLayersAreFoundOnceWhoeverMoved) {
  const ColliderId low = Circle(1, {-3, 0}, 0.5f, 1);
  const ColliderId high = Circle(2, {3, 0}, 0.5f, 2);
  const ColliderId still = Circle(3, {0, 5}, 0.5f, 1);
  EXPECT_THAT(Step(), IsEmpty());
  MoveTo(low, {-0.2f, 0});
  MoveTo(high, {0.2f, 0});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
  MoveTo(high, {0.2f, 4.5f});  // only the upper layer moves, onto a lower-layer collider that stays put
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2), Enter(2, 3)));
  MoveTo(still, {0.2f, 4.6f});  // only the lower layer moves
  MoveTo(low, {0.2f, 4.0f});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2), Enter(1, 3)));
}

TEST_F(ContactWorldTest, ChangingLayersEndsAContactTheMasksNoLongerAllow) {
  const ColliderId a = Circle(1, {0, 0}, 0.5f, 1);
  Circle(2, {0.5f, 0}, 0.5f, 2);
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
  world.SetLayer(a, 1, LayerBit(1));
  EXPECT_THAT(Step(), ElementsAre(Exit(1, 2)));
}

// At 20 frames a second a shot at 40 units a second moves 2 units a step, far more than the target is thick.
TEST_F(ContactWorldTest, FastShapesDoNotTunnelThroughThinTargets) {
  const ColliderShape shots[] = {ColliderShape::Circle(0.05f), ColliderShape::Box({0.1f, 0.1f}),
                                 ColliderShape::Capsule({0.1f, 0.3f})};
  for (const ColliderShape& shape : shots) {
    ContactWorld local;
    ColliderDesc target;
    target.shape = ColliderShape::Box({1.0f, 0.05f});
    target.user = 1;
    local.Add(target);
    ColliderDesc shot;
    shot.shape = shape;
    shot.user = 2;
    shot.pose.position = {0.3f, -5};
    const ColliderId id = local.Add(shot);
    std::vector<ContactKind> kinds;
    for (int frame = 0; frame < 6; ++frame) {
      local.Step([&](const ContactEvent& event) { kinds.push_back(event.kind); });
      Pose pose = local.GetPose(id);
      pose.position.y += 40.0f * 0.05f;
      local.SetPose(id, pose);
    }
    EXPECT_THAT(kinds, ElementsAre(ContactKind::Enter, ContactKind::Exit)) << static_cast<int>(shape.kind);
  }
}

TEST_F(ContactWorldTest, SweepsFollowTheMotionOfBothSides) {
  // Head on: two small shots pass each other within one step.
  const ColliderId a = Circle(1, {-1, 0}, 0.05f);
  const ColliderId b = Circle(2, {1, 0}, 0.05f);
  // Crossing paths at different moments: their paths meet, they never do.
  const ColliderId c = Circle(3, {-2, 10}, 0.1f);
  const ColliderId d = Circle(4, {0, 14}, 0.1f);
  EXPECT_THAT(Step(), IsEmpty());
  MoveTo(a, {1, 0});
  MoveTo(b, {-1, 0});
  MoveTo(c, {2, 10});
  MoveTo(d, {0, 10 - 3});
  EXPECT_THAT(Step(), ElementsAre(Enter(1, 2)));
}

TEST_F(ContactWorldTest, AThrowingListenerStillLetsEveryEventBeTold) {
  Circle(1, {0, 0});
  Circle(2, {0.5f, 0});
  Circle(3, {-0.5f, 0});
  int told = 0;
  EXPECT_THROW(world.Step([&](const ContactEvent&) {
    ++told;
    throw std::runtime_error("handler failed");
  }),
               std::runtime_error);
  EXPECT_EQ(told, 3);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactWorldTest, QueriesSeeCurrentPosesSkipWhatIsOffAndHonourMasks) {
  const ColliderId moved = Circle(1, {10, 10}, 0.5f, 1);
  Circle(2, {0.5f, 0}, 0.5f, 2);
  const ColliderId off = Circle(3, {-0.5f, 0}, 0.5f, 1);
  world.SetEnabled(off, false);
  MoveTo(moved, {0, 0.5f});  // no step since: the query must still see it here

  std::vector<std::uint64_t> out{99};
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.2f, AllLayers, out), 2u);
  std::sort(out.begin(), out.end());
  EXPECT_THAT(out, ElementsAre(1, 2));
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.2f, LayerBit(1), out), 1u);
  EXPECT_THAT(out, ElementsAre(1));
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.2f, LayerBit(5), out), 0u);
  EXPECT_THAT(out, IsEmpty());
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.2f, AllLayers, out, 1), 1u);

  EXPECT_EQ(world.OverlapBox({0, 0}, {0.2f, 0.2f}, 0.0f, AllLayers, out), 2u);
  EXPECT_EQ(world.OverlapBox({5, 0}, {0.2f, 0.2f}, 0.0f, AllLayers, out), 0u);
  // A long thin box turned upright reaches the circle above it only while it stands.
  EXPECT_EQ(world.OverlapBox({0, 2}, {0.1f, 3.2f}, 0.0f, LayerBit(1), out), 1u);
  EXPECT_EQ(world.OverlapBox({0, 2}, {0.1f, 3.2f}, 1.5707964f, LayerBit(1), out), 0u);
  EXPECT_EQ(world.OverlapCapsule({0, 1.8f}, {0.2f, 1.8f}, CapsuleDirection::Vertical, 0.0f, AllLayers, out), 1u);
  EXPECT_EQ(world.OverlapCapsule({0, 1.8f}, {1.8f, 0.2f}, CapsuleDirection::Horizontal, 0.0f, AllLayers, out), 0u);

  world.SetEnabled(off, true);
  EXPECT_EQ(world.OverlapCircle({-0.5f, 0}, 0.1f, AllLayers, out), 1u);
  EXPECT_THAT(out, ElementsAre(3));
}

TEST_F(ContactWorldTest, QueriesReuseTheCallersBuffer) {
  for (int i = 0; i < 50; ++i) Circle(i, {0.01f * i, 0});
  std::vector<std::uint64_t> out;
  out.reserve(64);
  const auto* storage = out.data();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(world.OverlapCircle({0, 0}, 1.0f, AllLayers, out), 50u);
  EXPECT_EQ(out.data(), storage);
}

// The battle's worst case on a 10.8 by 19.2 field at 60 frames a second: a thousand minions drifting down and
// meeting each other, a thousand shots rising through them, each leaving the top or bottom respawned at the far end.
TEST_F(ContactWorldTest, AThousandMinionsAgainstAThousandShots) {
  constexpr int Enemy = 1, Shot = 2;
  std::uint32_t seed = 12345;
  auto random = [&seed](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  struct Mover {
    ColliderId id;
    float speed;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < 2000; ++i) {
    const bool minion = i < 1000;
    ColliderDesc desc;
    desc.shape = minion ? ColliderShape::Circle(0.3f) : ColliderShape::Capsule({0.15f, 0.4f});
    desc.pose.position = {random(-5.4f, 5.4f), random(-9.6f, 9.6f)};
    desc.layer = minion ? Enemy : Shot;
    desc.mask = minion ? LayerBit(Enemy) | LayerBit(Shot) : LayerBit(Enemy);
    desc.user = static_cast<std::uint64_t>(i);
    movers.push_back({world.Add(desc), minion ? -1.5f / 60.0f : 12.0f / 60.0f});
  }
  Step();
  std::size_t enters = 0;
  std::size_t exits = 0;
  auto stepTime = std::chrono::steady_clock::duration{};
  auto moveTime = std::chrono::steady_clock::duration{};
  constexpr int Steps = 120;
  for (int step = 0; step < Steps; ++step) {
    const auto start = std::chrono::steady_clock::now();
    for (const Mover& mover : movers) {
      Pose pose = world.GetPose(mover.id);
      pose.position.y += mover.speed;
      if (pose.position.y > 9.6f || pose.position.y < -9.6f) {
        pose.position.y = -pose.position.y;
        world.Teleport(mover.id, pose);
      } else {
        world.SetPose(mover.id, pose);
      }
    }
    const auto moved = std::chrono::steady_clock::now();
    world.Step([&](const ContactEvent& event) { (event.kind == ContactKind::Enter ? enters : exits) += 1; });
    stepTime += std::chrono::steady_clock::now() - moved;
    moveTime += moved - start;
  }
  EXPECT_GT(enters, 1000u);
  EXPECT_GT(exits, 1000u);
  auto perStep = [](auto duration) { return std::chrono::duration<double, std::milli>(duration).count() / Steps; };
  RecordProperty("StepMilliseconds", std::to_string(perStep(stepTime)));
  std::printf("2000 moving colliders, %zu touching: %.3f ms to move them, %.3f ms a step\n", world.ContactCount(),
              perStep(moveTime), perStep(stepTime));
#ifdef NDEBUG
  // Generous, so that a loaded machine passes; an all-pairs search takes far longer than this.
  EXPECT_LT(perStep(stepTime), 25.0);
#endif
}

}  // namespace
}  // namespace engine
