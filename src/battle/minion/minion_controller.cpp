/*
 * Turns the spawn rules into one coroutine, held by _waveRoutine, that sets up the spawners, waits
 * for them and then loops: roll a count, split the hit points, spawn, sleep. The loop reads
 * _setting afresh at each wave, so UpdateSetting can swap the rules under it. Spawned minions
 * enter _minions as borrowed pointers and leave it on the kill signal, on a reset or in the sweep
 * in Update. The item methods both push their rate to _minions and record it, because SpawnWave
 * copies the recorded values into later minions.
 */
#include "battle/minion/minion_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_info.hpp"
#include "battle/minion/minion_spawner.hpp"
#include "battle/minion/minion_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/composition/game_signals.hpp"
#include "progression/codex_system.hpp"

namespace stelvane {

namespace {
constexpr int kMinionAttack = 10;
constexpr float kItemSpeedRate = 0.5f;
constexpr float kItemScaleRate = 0.5f;
constexpr float kRateTolerance = 1e-6f;
constexpr double kLargeAmount = 1000;

bool HasWaves(const MinionSpawnSetting& setting) {
  return setting.MinMinionsPerWave != 0 || setting.MaxMinionsPerWave != 0;
}

/// Nearest whole number in single precision, halves to the even neighbour.
double RoundSingle(double value) { return static_cast<double>(std::nearbyint(static_cast<float>(value))); }
}  // namespace

MinionController::MinionController() = default;
MinionController::~MinionController() = default;

void MinionController::Describe(engine::Fields& fields) {
  fields.Object("minionParent", _minionParent);
  fields.Value("beHitSpeedChangeTime", _beHitSpeedChangeTime);
}

void MinionController::OnEnable() {
  _signalBus->Subscribe<QuorathKilledSignal>(this, &MinionController::OnQuorathKilled);
  _signalBus->Subscribe<MinionKilledSignal>(this, &MinionController::OnMinionKilled);
}

void MinionController::OnDisable() {
  _signalBus->TryUnsubscribe<QuorathKilledSignal>(this, &MinionController::OnQuorathKilled);
  _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &MinionController::OnMinionKilled);
}

void MinionController::Update() {
  // A minion sent back to its pool by someone else than its own death leaves no kill signal behind.
  std::erase_if(_minions, [](Minion* minion) { return minion->Pool() == nullptr; });
}

std::vector<int> MinionController::SpawnerIds() const {
  std::vector<int> ids;
  ids.reserve(_spawners.size());
  for (const auto& spawner : _spawners) ids.push_back(spawner->MinionId());
  return ids;
}

MinionSpawner* MinionController::FindSpawner(int minionId) const {
  for (const auto& spawner : _spawners) {
    if (spawner->MinionId() == minionId) return spawner.get();
  }
  return nullptr;
}

MinionSpawner& MinionController::AddSpawner(int minionId) {
  auto spawner = std::make_shared<MinionSpawner>(*_resSystem, *_instantiator, _container.Get(), *_log);
  _spawners.push_back(spawner);
  engine::GameObject* parent = _minionParent ? _minionParent.Get() : &GetGameObject();
  spawner->Initialize(minionId, parent);
  return *spawner;
}

// Both callers run ResetState first, so the minions are back in their pools before the spawners
// are dropped.
void MinionController::RemoveSpawners() { _spawners.clear(); }

// Clearing the handle matters as much as stopping: UpdateSetting takes a set _waveRoutine for a
// running loop.
void MinionController::StopWaves() {
  if (_waveRoutine) StopRoutine(*_waveRoutine);
  _waveRoutine.reset();
}

void MinionController::StartGame(const MinionSpawnSetting& setting) {
  _setting = setting;
  if (!_spawners.empty()) {
    ResetState();
    RemoveSpawners();
  }
  StopWaves();
  BeginWaves();
}

void MinionController::UpdateSetting(const MinionSpawnSetting& setting) {
  _setting = setting;
  if (_waveRoutine) {
    // The running loop takes the new rules at its next wave; new kinds join without a codex entry.
    for (const int id : _setting.MinionIds) {
      if (!FindSpawner(id)) AddSpawner(id);
    }
    return;
  }
  ResetState();
  RemoveSpawners();
  BeginWaves();
}

void MinionController::BeginWaves() {
  // Rules without waves set nothing up; the phase has only its boss.
  if (!HasWaves(_setting)) return;
  _waveRoutine = StartRoutine(DoInit(), "MinionWaves");
}

// Reuses the spawners already set up, as DoInit is skipped. The play state must be started or
// paused when the routine runs, or DoSpawn ends at once.
void MinionController::ReSpawn() {
  StopWaves();
  _waveRoutine = StartRoutine(DoSpawn(), "MinionWaves");
}

void MinionController::ResetState() {
  // The list is moved out first, so that a change to _minions during Dispose cannot disturb this
  // loop.
  const std::vector<Minion*> minions = std::move(_minions);
  _minions.clear();
  for (Minion* minion : minions) minion->Dispose();
  for (const auto& spawner : _spawners) spawner->Clean();
  StopWaves();
  _canKnockBack = false;
  _speedRateDelta = 0;
  _scaleRate = 0;
}

Routine MinionController::DoInit() {
  for (const int id : _setting.MinionIds) {
    if (FindSpawner(id)) continue;  // a kind listed twice is one kind
    AddSpawner(id);
    if (_codexSystem) _codexSystem->RegisterMinion(id);
  }
  // The copy keeps the spawners alive and the iteration valid across the waits, since _spawners
  // can change between frames.
  const std::vector<std::shared_ptr<MinionSpawner>> spawners = _spawners;
  for (const auto& spawner : spawners) {
    co_await Until([spawner] { return spawner->IsReady(); });
  }
  co_await DoSpawn();
}

Routine MinionController::DoSpawn() {
  while (true) {
    // A pause holds the waves back; only the end of live play (a death, a phase's end) stops them.
    while (_gamePlaySystem->State() == GamePlayState::GamePaused) co_await NextFrame();
    if (_gamePlaySystem->State() != GamePlayState::GameStarted) co_return;
    if (!HasWaves(_setting)) co_return;  // new rules without waves end the loop quietly

    // Range leaves out its upper bound for whole numbers, hence the + 1: a minimum of 3 and a
    // maximum of 5 draw 3, 4 or 5.
    const int count = _random->Range(_setting.MinMinionsPerWave, _setting.MaxMinionsPerWave + 1);
    const double total = WaveTotal(_setting);
    std::vector<double> hitPoints;
    try {
      // The minimum of 1 means that 5 minions with a total of 4 throw here and end the waves.
      hitPoints = GenerateMinionHealths(count, total, 1, *_random);
    } catch (const WaveHealthError& error) {
      _log->Error("The minion waves stop: {}", error.what());
      co_return;
    }
    SpawnWave(count, hitPoints, total);
    co_await Seconds(_random->Range(_setting.SpawnIntervalMin, _setting.SpawnIntervalMax));
  }
}

double MinionController::WaveTotal(const MinionSpawnSetting& setting) {
  const double total = setting.QuorathHp * setting.WaveHpPercentage;
  // A percentage of 0.1 of 2345 gives 234.5, which rounds to the even 234; 0.1 of 23450 stays
  // 2345.
  return total <= kLargeAmount ? RoundSingle(total) : total;
}

// Draws the shares in turn from what is left after reserving the minimum for the minions still to
// come; the last one takes the remainder. With a count of 3, a total of 100 and a minimum of 1,
// the first ceiling is 98, and a draw of 4550 gives 45.5, rounded to 46. That leaves 54, so the
// next ceiling is 53; a draw of 1200 gives 12, and the last minion gets 42.
std::vector<double> MinionController::GenerateMinionHealths(int count, double total, double minimum,
                                                            engine::Random& random) {
  if (count <= 0) throw WaveHealthError("minion count must greater than 0. (numMinions)");
  if (minimum <= 0) throw WaveHealthError("minion min hp must greater than 0. (minHealthPerMinion)");
  if (count * minimum > total) throw WaveHealthError("invalid total health");

  std::vector<double> healths;
  healths.reserve(count);
  double remaining = total;
  for (int later = count - 1; later >= 1; --later) {
    const double ceiling = std::max(minimum, remaining - later * minimum);
    // Bringing the ceiling down to its power of 1000 keeps the range of the draw small enough for
    // an int: 2499999 gives order 2, unit 1000000 and bound 250, so a draw of 120 is worth about
    // 1200000.
    const int order = static_cast<int>(std::log10(ceiling) / 3);
    const double unit = std::pow(1000.0, order);
    const int bound = static_cast<int>(std::nearbyint(static_cast<float>(ceiling / unit * 100)));
    const int draw = random.Range(1, bound);
    const double share = static_cast<double>(static_cast<float>(draw) / 100.0f) * unit;
    double health = std::min(std::min(std::max(minimum, share), ceiling), remaining);
    if (health < kLargeAmount) health = RoundSingle(health);
    healths.push_back(health);
    remaining -= health;
    // Floating-point subtraction can leave a tiny negative rest, which counts as nothing.
    if (remaining < 0 && -remaining < 1e-9) remaining = 0;
  }
  healths.push_back(std::max(minimum, remaining));
  return healths;
}

void MinionController::SpawnWave(int count, const std::vector<double>& hitPoints, double total) {
  const std::vector<int> ids = SpawnerIds();
  if (ids.empty()) return;
  const engine::RectF& strip = _battlefieldSystem->MinionSpawnBoundary();
  for (int i = 0; i < count; ++i) {
    const int id = ids[static_cast<std::size_t>(_random->Range(0, static_cast<int>(ids.size())))];
    const MinionInfo* info = _minionSystem->GetMinion(id);
    if (!info) {
      _log->Error("minion id[{}] is null", id);
      // An unknown kind costs the wave this minion and its hit points; the rest still spawn.
      continue;
    }
    const float x = _random->Value();
    const float y = _random->Value();
    MinionSetting setting;
    setting.MinionId = id;
    setting.Attack = kMinionAttack;
    setting.HP = hitPoints[static_cast<std::size_t>(i)];
    setting.SpeedRateDelta = _speedRateDelta;
    setting.Speed = static_cast<float>(info->BaseSpeed);
    setting.BeHitSpeed = info->HitSpeed();
    setting.BeHitSpeedChangeTime = _beHitSpeedChangeTime;
    setting.MinMoveAngle = info->MinMoveAngle;
    setting.MaxMoveAngle = info->MaxMoveAngle;
    setting.Position = {strip.x + strip.width * x, strip.y + strip.height * y, 0};
    // The total is at least 1 here, or GenerateMinionHealths would have thrown. With 50 of 200 hit
    // points, a BaseScale of 1 and a SizeChange of 0.02, the scale is 1 * (1 + 100 * 0.02 * 0.25)
    // = 1.5.
    const float share = static_cast<float>(setting.HP / total);
    setting.Scale = info->BaseScale * (1 + 100 * info->SizeChange * share);
    setting.ScaleRate = _scaleRate;
    setting.CanKnockBack = _canKnockBack;
    setting.EnableBehavior = true;
    Spawn(*FindSpawner(id), setting);
  }
}

// The setting goes out unchanged, so the recorded speed, scale and knock-back values reach these
// minions only if the caller put them in it.
void MinionController::SpawnMinions(const MinionSetting& setting, int count) {
  MinionSpawner* spawner = FindSpawner(setting.MinionId);
  if (!spawner) {
    _log->Error("minion id[{}] has no spawner", setting.MinionId);
    return;
  }
  for (int i = 0; i < count; ++i) Spawn(*spawner, setting);
}

void MinionController::Spawn(MinionSpawner& spawner, const MinionSetting& setting) {
  Minion* minion = spawner.GetMinion(setting);
  // Null must stay out of _minions, whose loops call through each pointer without a test.
  if (!minion) return;
  minion->GetGameObject().SetParent(&GetGameObject(), false);
  _minions.push_back(minion);
}

void MinionController::SpeedDown() {
  // A repeated call does nothing, or the living minions would get the same rate twice.
  if (std::abs(_speedRateDelta + kItemSpeedRate) < kRateTolerance) return;
  _speedRateDelta = -kItemSpeedRate;
  for (Minion* minion : _minions) minion->ApplySpeedRate(-kItemSpeedRate, true);
}

void MinionController::SpeedUp() {
  if (std::abs(_speedRateDelta - kItemSpeedRate) < kRateTolerance) return;
  _speedRateDelta = kItemSpeedRate;
  for (Minion* minion : _minions) minion->ApplySpeedRate(kItemSpeedRate, true);
}

void MinionController::ResetSpeed() {
  // With no rate in force (a new phase has cleared it) the living minions never got one: nothing to undo.
  if (std::abs(_speedRateDelta) < kRateTolerance) return;
  const float undo = _speedRateDelta < 0 ? kItemSpeedRate : -kItemSpeedRate;
  for (Minion* minion : _minions) minion->ResetSpeedRate(undo);
  _speedRateDelta = 0;
}

void MinionController::IncreaseSize() {
  // Recorded as a fixed value, not added up, so repeated calls leave the same rate.
  _scaleRate = kItemScaleRate;
  for (Minion* minion : _minions) minion->ApplyScale(kItemScaleRate);
}

void MinionController::ResetSize() {
  _scaleRate = 0;
  for (Minion* minion : _minions) minion->ApplyScale(0);
}

void MinionController::SetKnockBack(bool active) {
  _canKnockBack = active;
  for (Minion* minion : _minions) minion->SetKnockBack(active);
}

void MinionController::OnMinionKilled(const MinionKilledSignal& signal) {
  Minion* minion = signal.KilledMinion.Get();
  // A reference that already reads as null removes nothing, and the order of the others is kept.
  std::erase(_minions, minion);
}

void MinionController::OnQuorathKilled(const QuorathKilledSignal&) { StopWaves(); }

}  // namespace stelvane
