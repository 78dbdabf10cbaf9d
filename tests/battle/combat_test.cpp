/*
 * Checks how a hit travels from an attacker through a target to the health behind it, and which
 * events each step raises. The fixture's listeners write every value change, death and counted
 * attack into one list of strings, so a test compares both what happened and in which order. Tests
 * either go through Attacker and AttackableTarget or call Health directly, which skips the group
 * rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace stelvane {
namespace {

using Group = AttackableGroup;

class CombatTest : public ::testing::Test {
 protected:
  // The listeners write to events, which is declared after the scene and so destroyed before it.
  // Shutting the scene down here ends its objects while the list still exists.
  ~CombatTest() override { scene.Shutdown(); }

  /// An object with a target and a health that records what it raises.
  Health& MakeUnit(Group group, double maximum, bool initialize = true) {
    engine::GameObject* object = scene.CreateObject("unit");
    object->AddComponent<AttackableTarget>()->SetGroup(group);
    Health* health = object->AddComponent<Health>();
    if (initialize) health->Initialize(maximum);
    // Values are logged times ten as whole numbers, so 0.5 reads as 5 and a health of 100 as 1000.
    health->OnValueChanged().Add(health->GetHandle(), [this](double from, double to) {
      events.push_back("changed " + std::to_string(static_cast<int>(from * 10)) + " " +
                       std::to_string(static_cast<int>(to * 10)));
    });
    health->OnDied().Add(health->GetHandle(), [this] { events.push_back("died"); });
    return *health;
  }
  Attacker& MakeAttacker(Group group, double damage) {
    Attacker* attacker = scene.CreateObject("attacker")->AddComponent<Attacker>();
    attacker->SetGroup(group);
    attacker->SetDamage(damage);
    attacker->OnAttacked().Add(attacker->GetHandle(), [this] { events.push_back("attacked"); });
    return *attacker;
  }

  // The scene is constructed from the log and the clock, so both must be declared before it.
  engine::Log log;
  engine::FrameClock clock;
  engine::Scene scene{log, clock};
  std::vector<std::string> events;
};

TEST_F(CombatTest, ContactRuleByGroups) {
  struct Case {
    Group attacker;
    Group target;
    bool counts;
  };
  // None on either side never counts, not even against All. Otherwise All matches everything,
  // itself included, and two equal groups do not hurt each other.
  const std::vector<Case> cases = {
      {Group::Enemy, Group::Enemy, false},   {Group::Stelvane, Group::Stelvane, false},
      {Group::Stelvane, Group::Enemy, true}, {Group::Enemy, Group::Stelvane, true},
      {Group::All, Group::Enemy, true},      {Group::Enemy, Group::All, true},
      {Group::All, Group::All, true},        {Group::None, Group::Enemy, false},
      {Group::Stelvane, Group::None, false}, {Group::All, Group::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.attacker) << " on " << static_cast<int>(c.target));
    events.clear();
    Health& health = MakeUnit(c.target, 100);
    Attacker& attacker = MakeAttacker(c.attacker, 10);
    EXPECT_EQ(attacker.Attack(health.GetComponent<AttackableTarget>()), c.counts);
    EXPECT_DOUBLE_EQ(health.CurrentHealth(), c.counts ? 90 : 100);
    // The health changes before the attacker tells of its attack, so a listener to the attack
    // already sees 90.
    const std::vector<std::string> hit = {"changed 1000 900", "attacked"};
    EXPECT_EQ(events, c.counts ? hit : std::vector<std::string>{});
  }
}

TEST_F(CombatTest, ZeroDamageCountsWithoutHurting) {
  Health& health = MakeUnit(Group::Enemy, 50);
  Attacker& attacker = MakeAttacker(Group::Stelvane, 0);
  EXPECT_TRUE(attacker.Attack(health.GetComponent<AttackableTarget>()));
  EXPECT_EQ(events, std::vector<std::string>{"attacked"});
  events.clear();
  EXPECT_FALSE(attacker.Attack(nullptr));
  EXPECT_TRUE(events.empty());
}

TEST_F(CombatTest, DamageAndDeathByTable) {
  struct Case {
    double start;
    double damage;
    double left;
    std::vector<std::string> events;
    bool alive;
  };
  // Death comes below 1, not at 0: 3.5 - 3 leaves 0.5, which is kept as it is and still raises
  // died. Damage beyond the health stops at 0, as 7 - 10 does. The start value is set without an
  // event, so the lists hold only the hit.
  const std::vector<Case> cases = {
      {7, 10, 0, {"changed 70 0", "died"}, false},
      {3.5, 3, 0.5, {"changed 35 5", "died"}, false},
      {3, 2, 1, {"changed 30 10"}, false},  // exactly 1: not dead, not alive either
      {30, 12, 18, {"changed 300 180"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    events.clear();
    Health& health = MakeUnit(Group::Enemy, 100);
    health.SetCurrentHealth(c.start);
    health.TakeDamage(c.damage);
    EXPECT_DOUBLE_EQ(health.CurrentHealth(), c.left);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(health.IsAlive(), c.alive);
  }
}

// A dead health goes on taking hits, and one that changes nothing (0 to 0) still raises both
// events. Whoever listens to the death must cope with hearing it more than once.
TEST_F(CombatTest, EveryHitBelowOneRaisesDiedAgain) {
  Health& health = MakeUnit(Group::Enemy, 5);
  health.TakeDamage(5);
  health.TakeDamage(1);
  EXPECT_EQ(events, (std::vector<std::string>{"changed 50 0", "died", "changed 0 0", "died"}));
}

TEST_F(CombatTest, HandlerThatRefillsPreventsDeath) {
  Health& health = MakeUnit(Group::Enemy, 10);
  // Death is judged after the change handlers, on the health they leave: 10 - 20 gives 0, the
  // handler sets 5, and nothing dies. Setting the health raises no change of its own, so the
  // handler does not call itself.
  health.OnValueChanged().Add(health.GetHandle(), [&](double, double) { health.SetCurrentHealth(5); });
  health.TakeDamage(20);
  EXPECT_EQ(events, std::vector<std::string>{"changed 100 0"});
}

TEST_F(CombatTest, HealCapsAtMaximumAndNeverKills) {
  Health& health = MakeUnit(Group::Enemy, 100);
  health.SetCurrentHealth(80);
  health.Heal(50);
  EXPECT_DOUBLE_EQ(health.CurrentHealth(), 100);
  EXPECT_TRUE(health.IsFullHealth());
  // At 0.5 a hit would raise died. A heal of 0 reports the change from 5 to 5 but makes no death
  // check.
  health.SetCurrentHealth(0.5);
  health.Heal(0);
  EXPECT_EQ(events, (std::vector<std::string>{"changed 800 1000", "changed 5 5"}));
}

TEST_F(CombatTest, DisabledHealthIgnoresEverything) {
  Health& health = MakeUnit(Group::Enemy, 100);
  health.SetEnabled(false);
  health.TakeDamage(30);
  health.Heal(30);
  health.SetCurrentHealth(3);
  health.GetComponent<AttackableTarget>()->BeAttacked(10);
  EXPECT_DOUBLE_EQ(health.CurrentHealth(), 100);
  EXPECT_TRUE(events.empty());
  health.Initialize(40);  // a refill enables it again
  health.GetComponent<AttackableTarget>()->BeAttacked(10);
  EXPECT_DOUBLE_EQ(health.CurrentHealth(), 30);
}

TEST_F(CombatTest, HitsThroughTheTargetWaitForInitialize) {
  Health& health = MakeUnit(Group::Enemy, 0, false);
  auto* target = health.GetComponent<AttackableTarget>();
  target->BeAttacked(10);
  EXPECT_TRUE(events.empty());
  // Initialize raises no change event either: the listener was already there, yet the list starts
  // with the hit from 25 to 15.
  health.Initialize(25);
  target->BeAttacked(10);
  target->BeAttacked(0);  // no hit at all
  EXPECT_EQ(events, std::vector<std::string>{"changed 250 150"});
}

TEST_F(CombatTest, DestroyedHealthNoLongerHearsItsTarget) {
  Health& health = MakeUnit(Group::Enemy, 10);
  auto* target = health.GetComponent<AttackableTarget>();
  // Only the health component goes; its object and target stay, so the target pointer remains
  // usable after the flush. The health's subscription must vanish with it, or the next hit would
  // call into a destroyed component.
  scene.Destroy(&health);
  scene.FlushDestroyed();
  target->BeAttacked(5);
  EXPECT_TRUE(target->OnBeingAttacked().Empty());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace stelvane
