#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "battle/minion/minion_setting.hpp"
#include "battle/minion/minion_spawn_setting.hpp"
#include "battle/minion/minion_waves.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class BattlefieldSystem;
class CodexSystem;
class GamePlaySystem;
class MinionSpawner;
class MinionSystem;
class ResSystem;
struct MinionKilledSignal;
struct QuorathKilledSignal;

/// Wave rules that cannot give every minion of a wave its share of hit points.
class WaveHealthError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// Runs the minion waves of a phase: one spawner per kind of the phase, a wave as soon as their templates are
/// in and another after each random interval of game time while the battle is live. It splits each wave's
/// share of the phase's hit points among its minions, keeps the living minions in spawn order, and applies
/// the battle items that act on all minions at once, to those alive and to those spawned while they last.
class MinionController final : public engine::Component, public MinionWaves {
 public:
  MinionController();
  ~MinionController() override;

  void StartGame(const MinionSpawnSetting& setting) override;
  void UpdateSetting(const MinionSpawnSetting& setting) override;
  void ReSpawn() override;
  void ResetState() override;
  const std::vector<Minion*>& Minions() const override { return _minions; }

  void SpeedDown() override;
  void SpeedUp() override;
  void ResetSpeed() override;
  void IncreaseSize() override;
  void ResetSize() override;
  void SetKnockBack(bool active) override;

  /// `count` minions of the setting's kind, all with that setting; the kind must have a spawner.
  void SpawnMinions(const MinionSetting& setting, int count);

  /// Splits `total` hit points among `count` minions, each getting at least `minimum`. Below 1000 the shares
  /// are whole numbers; above, whole hundredths of their power of 1000. Throws WaveHealthError for a count or
  /// minimum of 0 or less, or a total too small for every minion's minimum.
  static std::vector<double> GenerateMinionHealths(int count, double total, double minimum, engine::Random& random);
  /// A wave's share of the phase's hit points; small shares are whole numbers.
  static double WaveTotal(const MinionSpawnSetting& setting);

  const MinionSpawnSetting& Setting() const { return _setting; }
  /// The kinds set up since the last reset, in the order they were added.
  std::vector<int> SpawnerIds() const;
  MinionSpawner* FindSpawner(int minionId) const;
  bool HasWaveRoutine() const { return _waveRoutine.has_value(); }
  float SpeedRateDelta() const { return _speedRateDelta; }
  float ScaleRate() const { return _scaleRate; }

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BeginWaves();
  Routine DoInit();
  Routine DoSpawn();
  void SpawnWave(int count, const std::vector<double>& hitPoints, double total);
  void Spawn(MinionSpawner& spawner, const MinionSetting& setting);
  MinionSpawner& AddSpawner(int minionId);
  void RemoveSpawners();
  void StopWaves();
  void OnMinionKilled(const MinionKilledSignal& signal);
  void OnQuorathKilled(const QuorathKilledSignal&);

  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Container> _container{kOptional};
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<MinionSystem> _minionSystem;
  Injected<BattlefieldSystem> _battlefieldSystem;
  Injected<CodexSystem> _codexSystem{kOptional};
  Injected<ResSystem> _resSystem;
  Injected<engine::Instantiator> _instantiator;
  Injected<engine::Random> _random;
  Injected<engine::Log> _log;

  Ref<engine::GameObject> _minionParent;
  float _beHitSpeedChangeTime = 0.5f;

  std::vector<std::shared_ptr<MinionSpawner>> _spawners;
  std::vector<Minion*> _minions;
  MinionSpawnSetting _setting;
  /// Kept after the loop has ended by itself: only a new start or a revive runs waves again then.
  std::optional<RoutineId> _waveRoutine;
  float _speedRateDelta = 0;
  float _scaleRate = 0;
  bool _canKnockBack = false;
};

}  // namespace stelvane
