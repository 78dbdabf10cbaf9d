/*
 * Keeps one boss and passes phase data to it and to the wave controller. InitializeQuorath asks
 * the factory for an instance, UseQuorathInstance adopts it, and later phases reach it as a
 * setting rebuilt from the stored phase and info. Those two pointers are borrowed, so their
 * targets must outlive their use here. The factory may answer late, and the battle counter raised
 * by ResetState tells whether the answer is still wanted. Boss and controller may both be absent;
 * calls meant for an absent one do nothing.
 */
#include "battle/enemy/enemy_system.hpp"

#include <glm/geometric.hpp>

#include <limits>

#include "battle/combat/health.hpp"
#include "battle/field/viewport_points.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_waves.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/core/format.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/template_factory.hpp"

namespace stelvane {

namespace {
constexpr glm::vec2 kCreatePosition{0.5f, 1.2f};
constexpr glm::vec2 kRefreshPosition{0.5f, 1.0f};
}  // namespace

EnemySystem::~EnemySystem() {
  // Without Initialize there is nothing to undo, and the signal bus is not touched.
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<StelvaneReadyToDieSignal>(this, &EnemySystem::OnStelvaneReadyToDie);
  _signalBus->TryUnsubscribe<StelvaneRevivedSignal>(this, &EnemySystem::OnStelvaneRevived);
}

void EnemySystem::Initialize() {
  _signalBus->Subscribe<StelvaneReadyToDieSignal>(this, &EnemySystem::OnStelvaneReadyToDie);
  _signalBus->Subscribe<StelvaneRevivedSignal>(this, &EnemySystem::OnStelvaneRevived);
  _subscribed = true;
}

Quorath* EnemySystem::GetQuorath() const { return _quorath.Get(); }

// The boss's health component is off from this signal until the revival signal turns it on again.
void EnemySystem::OnStelvaneReadyToDie() {
  if (Quorath* quorath = GetQuorath()) quorath->GetHealth().SetEnabled(false);
}

void EnemySystem::OnStelvaneRevived() {
  if (Quorath* quorath = GetQuorath()) quorath->GetHealth().SetEnabled(true);
}

QuorathSetting EnemySystem::BuildSetting(glm::vec2 viewportPosition) const {
  QuorathSetting setting;
  if (_info) setting.QuorathId = _info->QuorathId;
  if (_phase) {
    setting.QuorathImage = _phase->QuorathImage;
    setting.QuorathNextStateImage = _phase->QuorathNextImage;
    setting.Hp = _phase->QuorathHp;
    // The second entry is a size, not the opposite corner: (0.1, 0.6) with (0.8, 0.3) reaches to
    // (0.9, 0.9). With fewer than two entries the setting keeps its default boundary.
    if (_phase->QuorathMovePos.size() >= 2) {
      setting.MoveBoundary =
          ViewportPoints::GetBoundary(*_mainCamera, _phase->QuorathMovePos[0], _phase->QuorathMovePos[1]);
    }
  }
  setting.Attack = 10;
  setting.MoveSpeed = 1.0f;
  setting.Position = ViewportPoints::ToWorld(*_mainCamera, viewportPosition);
  setting.Rotation = glm::quat(0, 0, 0, 0);
  setting.Scale = {Constant::QuorathAttackScale, Constant::QuorathAttackScale, 1};
  setting.IsTraining = _stageType == StageType::Training;
  return setting;
}

MinionSpawnSetting EnemySystem::WaveRules(const StagePhaseInfo& phase) {
  // The values are matched by position, so this order must follow that of MinionSpawnSetting.
  return {phase.QuorathHp,         phase.MinionIds,         phase.SpawnIntervalMin, phase.SpawnIntervalMax,
          phase.MinMinionsPerWave, phase.MaxMinionsPerWave, phase.WaveHpPercentage};
}

void EnemySystem::InitializeQuorath(StageType stageType, const QuorathInfo* info, const StagePhaseInfo* phase) {
  // Stored before the request, because the setting is built from these members only when the
  // instance arrives.
  _stageType = stageType;
  _info = info;
  _phase = phase;
  if (_quorath) {
    UpdateQuorath(phase);
    return;
  }
  engine::GameObject* parent = _quorathParent.Get();
  const std::string address = engine::Format(Constant::GamePlayTemplateAssetPath, QuorathTemplate);
  // A boss that arrives after its battle was cleaned, or after another one, is not used.
  std::weak_ptr<int> battle = _battle;
  const int expected = *_battle;
  if (!_templateFactory) return;
  _templateFactory->Create(address, parent, [this, battle, expected](engine::GameObject* instance) {
    const auto alive = battle.lock();
    // The counter is owned by this system, so a failed lock means the system is gone; that test
    // must come first, before any member is read. If the request was made at count 3 and
    // ResetState has raised it to 4, the instance is destroyed. The same happens when another boss
    // was adopted meanwhile.
    if (!alive || *alive != expected || _quorath) {
      if (instance) instance->GetScene().Destroy(instance);
      return;
    }
    UseQuorathInstance(instance);
  });
}

void EnemySystem::UseQuorathInstance(engine::GameObject* instance) {
  Quorath* quorath = instance ? instance->GetComponent<Quorath>() : nullptr;
  if (!quorath) return;
  _quorath = quorath;
  quorath->Initialize(BuildSetting(kCreatePosition));
}

void EnemySystem::UpdateQuorath(const StagePhaseInfo* phase) {
  // Set before BuildSetting, which reads it. It is kept even without a boss, so one still loading
  // starts with the newest phase.
  _phase = phase;
  if (Quorath* quorath = GetQuorath()) quorath->UpdateSetting(BuildSetting(kRefreshPosition));
}

void EnemySystem::UpdateEnemy(const StagePhaseInfo* phase) {
  _phase = phase;
  if (GetQuorath()) UpdateQuorath(phase);
  if (_minionController && phase) _minionController->UpdateSetting(WaveRules(*phase));
}

void EnemySystem::PrepareQuorathDialogue() {
  if (Quorath* quorath = GetQuorath()) quorath->PrepareDialogue();
}

// A start requested before the boss has arrived is dropped, not queued.
void EnemySystem::StartQuorath() {
  if (Quorath* quorath = GetQuorath()) quorath->StartAction();
}

void EnemySystem::StartQuorathImmediately() {
  if (Quorath* quorath = GetQuorath()) quorath->StartActionImmediately();
}

void EnemySystem::StartSpawnMinions(const StagePhaseInfo* phase) {
  if (_minionController && phase) _minionController->StartGame(WaveRules(*phase));
}

void EnemySystem::ResetState() {
  // Raised even when there is no boss yet, so that one still being created is turned away on
  // arrival.
  ++*_battle;
  if (Quorath* quorath = GetQuorath()) {
    if (_container) _container->Unbind<Quorath>();
    quorath->GetGameObject().GetScene().Destroy(&quorath->GetGameObject());
    // With the reference empty, the next InitializeQuorath creates a new boss instead of
    // refreshing this one.
    _quorath.Reset();
  }
  if (_minionController) _minionController->ResetState();
}

void EnemySystem::Revive() {
  if (!_phase || !_minionController) return;
  // Waves come back only in phases that have minions; a phase of any other type leaves the
  // controller alone.
  if (_phase->PhaseType == StagePhaseType::OnlyMinions || _phase->PhaseType == StagePhaseType::BossWithMinions) {
    _minionController->ReSpawn();
  }
}

Unit* EnemySystem::FindNearestEnemy(glm::vec3 position) const {
  Unit* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  if (_minionController) {
    for (Minion* minion : _minionController->Minions()) {
      if (!minion || !minion->IsAttackable()) continue;
      const float distance = glm::distance(position, minion->GetTransform().Position());
      if (distance < bestDistance) {
        bestDistance = distance;
        best = minion;
      }
    }
  }
  if (Quorath* quorath = GetQuorath(); quorath && quorath->IsAttackable()) {
    // The strict comparison lets a minion win a tie: with minions at 4 and 3 and the boss at 3,
    // the minion at 3 is returned, while a boss at 2.5 would win. With nothing attackable the
    // result is null.
    if (glm::distance(position, quorath->CachedTransform().Position()) < bestDistance) return quorath;
  }
  return best;
}

void EnemySystem::SpeedDownMinions() {
  if (_minionController) _minionController->SpeedDown();
}
void EnemySystem::ResetMinionsSpeed() {
  if (_minionController) _minionController->ResetSpeed();
}
void EnemySystem::SpeedUpMinions() {
  if (_minionController) _minionController->SpeedUp();
}
void EnemySystem::IncreaseMinionsSize() {
  if (_minionController) _minionController->IncreaseSize();
}
void EnemySystem::ResetMinionsSize() {
  if (_minionController) _minionController->ResetSize();
}
void EnemySystem::SetMinionsKnockBack(bool active) {
  if (_minionController) _minionController->SetKnockBack(active);
}

}  // namespace stelvane
