/*
 * Checks how EnemySystem picks the nearest enemy, revives, resets and reacts to the revive
 * signals. Real minions from a pool and a real boss from a small template stand in the scene,
 * while the wave controller is a fake that the system reaches through its MinionWaves binding. A
 * test places units on the vertical axis, calls the system, and reads its answer or the fake's
 * counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_waves.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/units_fixture.hpp"

namespace stelvane {
namespace {

/// A wave controller that holds the minions it is given and records what it is told.
class FakeWaves final : public MinionWaves {
 public:
  // Of a setting only the boss's health is kept, enough to tell which one arrived.
  void StartGame(const MinionSpawnSetting& setting) override { started.push_back(setting.QuorathHp); }
  void UpdateSetting(const MinionSpawnSetting& setting) override { updated.push_back(setting.QuorathHp); }
  void ReSpawn() override { ++respawns; }
  void ResetState() override { ++resets; }
  // The list is filled by the test itself, and its order matters, since the search settles ties by
  // it.
  const std::vector<Minion*>& Minions() const override { return minions; }
  void SpeedDown() override {}
  void ResetSpeed() override {}
  void SpeedUp() override {}
  void IncreaseSize() override {}
  void ResetSize() override {}
  void SetKnockBack(bool) override {}

  std::vector<Minion*> minions;
  std::vector<double> started, updated;
  int respawns = 0, resets = 0;
};

class EnemySystemTest : public UnitsFixture {
 protected:
  // The templates and the bindings are in place before Start, and the system is resolved from the
  // started container. The fake is bound as an instance because it is a member of this fixture.
  EnemySystemTest() {
    library.Add("GamePlay/Minion_1.prefab", R"(
components:
  AttackableTarget: {}
  Health: {}
  Attacker: {group: Enemy}
  MinionPushHandler: {}
  MinionScaleHandler: {}
  Minion: {}
)");
    library.Add("GamePlay/Quorath.prefab", R"(
components: {AttackableTarget: {}, Health: {}, Quorath: {}, QuorathInstaller: {}}
)");
    container.BindInstance<MinionWaves>(&waves);
    container.Bind<EnemySystem>().WithHooks();
    Start();
    enemies = container.Resolve<EnemySystem>();
    pool = std::make_unique<MinionPool>(instantiator, "GamePlay/Minion_1.prefab", nullptr, &container);
  }
  // The pool is released first, while the container and the instantiator it was made with still
  // exist in the base fixture.
  ~EnemySystemTest() override { pool.reset(); }

  // A minion that is not given the Enemy group stands in the waves' list but is passed over by the
  // search.
  Minion* MinionAt(float y, bool attackable = true) {
    MinionSetting setting;
    setting.Position = {0, y, 0};
    Minion* minion = pool->Spawn(setting);
    if (attackable) minion->GetComponent<AttackableTarget>()->SetGroup(AttackableGroup::Enemy);
    waves.minions.push_back(minion);
    return minion;
  }
  Quorath* BossAt(float y, bool shown) {
    engine::GameObject* boss = instantiator.Instantiate("GamePlay/Quorath.prefab", nullptr, &container);
    // The system takes over an object made outside it and finds the Quorath on it, so GetQuorath
    // is valid only after this call.
    enemies->UseQuorathInstance(boss);
    Quorath* quorath = enemies->GetQuorath();
    quorath->CachedTransform().SetPosition({0, y, 0});
    if (shown) quorath->Show();
    return quorath;
  }

  FakeWaves waves;
  EnemySystem* enemies = nullptr;
  std::unique_ptr<MinionPool> pool;
  StagePhaseInfo phase;
};

// The distances are 4, 2, 2 and 1, and the one at 1 does not count. Of the two at 2 the earlier in
// the list wins. The boss must be strictly nearer: at 2 it loses, at 1.5 it wins, and hidden it
// drops out.
TEST_F(EnemySystemTest, NearestEnemyPrefersTheEarlierMinionAndAStrictlyNearerBoss) {
  MinionAt(4);
  Minion* first = MinionAt(2);
  MinionAt(-2);
  MinionAt(1, false);  // not targetable
  EXPECT_EQ(enemies->FindNearestEnemy({0, 0, 0}), first);
  Quorath* boss = BossAt(2, true);
  EXPECT_EQ(enemies->FindNearestEnemy({0, 0, 0}), first) << "a tie goes to the minion";
  boss->CachedTransform().SetPosition({0, 1.5f, 0});
  EXPECT_EQ(enemies->FindNearestEnemy({0, 0, 0}), boss);
  boss->Hide();
  EXPECT_EQ(enemies->FindNearestEnemy({0, 0, 0}), first);
}

TEST_F(EnemySystemTest, AHiddenBossIsNeverTheAnswer) {
  MinionAt(1, false);
  BossAt(1, false);
  EXPECT_EQ(enemies->FindNearestEnemy({0, 0, 0}), nullptr);
}

TEST_F(EnemySystemTest, ReviveRestartsWavesOnlyInPhasesWithMinions) {
  const std::vector<std::pair<StagePhaseType, int>> cases = {
      {StagePhaseType::OnlyBoss, 0}, {StagePhaseType::OnlyMinions, 1}, {StagePhaseType::BossWithMinions, 1}};
  for (const auto& [type, respawns] : cases) {
    waves.respawns = 0;
    phase.PhaseType = type;
    // Revive goes by the phase last given here, so the phase has to be set first. The count covers
    // both calls, which means that the update must not respawn anything by itself.
    enemies->UpdateEnemy(&phase);
    enemies->Revive();
    EXPECT_EQ(waves.respawns, respawns) << static_cast<int>(type);
  }
}

TEST_F(EnemySystemTest, ResetDestroysTheBossAndClearsTheWaves) {
  enemies->ResetState();  // no boss yet: only the waves
  EXPECT_EQ(waves.resets, 1);
  // The Ref turns false once its object is destroyed, which a raw pointer could not show. The
  // frame gives the destruction time to take place.
  Ref<Quorath> boss(BossAt(3, true));
  enemies->ResetState();
  Frame();
  EXPECT_FALSE(boss);
  EXPECT_EQ(enemies->GetQuorath(), nullptr);
  EXPECT_EQ(waves.resets, 2);
}

TEST_F(EnemySystemTest, TheReviveSignalsSwitchTheBossesHealth) {
  Quorath* boss = BossAt(3, true);
  // Filling the health also enables it, so the boss starts from a known state. While its health is
  // disabled, between the two signals, the boss takes no damage.
  boss->GetHealth().Initialize(10);
  bus->Fire(StelvaneReadyToDieSignal{});
  EXPECT_FALSE(boss->GetHealth().IsEnabled());
  bus->Fire(StelvaneRevivedSignal{});
  EXPECT_TRUE(boss->GetHealth().IsEnabled());
}

}  // namespace
}  // namespace stelvane
