#include "battle/gameplay/game_play_system.hpp"

#include <functional>

#include "battle/effects/vfx_system.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/core/routine.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/engine_names.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

namespace {
Routine FireAfterRealSeconds(engine::SignalBus& bus, double seconds, std::function<bool()> stillOn) {
  co_await RealSeconds(seconds);
  if (stillOn()) bus.Fire(QuorathKilledFinishedSignal{});
}
}  // namespace

void GamePlaySystem::SetPhase(const StagePhaseInfo* phase, double totalProgress) {
  _phase = phase;
  _targetTotalProgress = totalProgress;
  _targetProgress = totalProgress;
}

void GamePlaySystem::ResetState() {
  ++_battle;
  _phase = nullptr;
  _state = GamePlayState::None;
  _targetProgress = _targetTotalProgress = 0;
  _stopped = false;
}

bool GamePlaySystem::IsLastPhase() const { return _phase && _phase->IsLast; }

bool GamePlaySystem::IsCharacterVoiceEnabled() const { return _saveSystem->LoadBool(CharacterVoiceSetting, true); }
void GamePlaySystem::SetCharacterVoiceEnabled(bool enabled) { _saveSystem->SaveBool(CharacterVoiceSetting, enabled); }
bool GamePlaySystem::IsKillAnimationShown() const { return _saveSystem->LoadBool(KillAnimationSetting, true); }
void GamePlaySystem::SetKillAnimationShown(bool shown) { _saveSystem->SaveBool(KillAnimationSetting, shown); }

bool GamePlaySystem::Lower(double amount) {
  if (_targetProgress < amount) {
    _targetProgress = 0;
  } else {
    _targetProgress -= amount;
  }
  if (_targetProgress > 0) return false;
  _state = GamePlayState::PhaseEnd;
  return true;
}

void GamePlaySystem::NotifyQuorathHealthChanged(double damage) {
  if (_stopped || _state != GamePlayState::GameStarted) return;
  if (_phase && _phase->PhaseType == StagePhaseType::OnlyMinions) return;
  Lower(damage);
}

void GamePlaySystem::NotifyMinionHealthChanged(double hitPoints) {
  if (_stopped || _state != GamePlayState::GameStarted) return;
  if (!_phase || _phase->PhaseType != StagePhaseType::OnlyMinions) return;
  if (!Lower(hitPoints)) return;
  _signalBus->Fire(QuorathKilledSignal{});
  if (!_routineHost) return;
  const int battle = _battle;
  _routineHost->Run(FireAfterRealSeconds(*_signalBus, 0.5, [this, battle] { return _battle == battle; }),
                    "QuorathKilledFinished");
}

void GamePlaySystem::PlayExplosionEffect(glm::vec3 position, const std::string& sortingLayer) {
  if (!_vfxSystem) return;
  std::string_view name;
  glm::vec3 scale{1, 1, 1};
  switch (_primaryMagicId) {
    case 1:
      name = Constant::FireBallDieVfxName;
      scale.z = 1.5f;
      break;
    case 2:
      name = Constant::IceSpikeDieVfxName;
      break;
    case 3:
      name = Constant::WindBladeDieVfxName;
      scale.z = 3;
      break;
    case 4:
      name = Constant::LaserBeamDieVfxName;
      scale.z = 3;
      break;
    default:
      return;
  }
  _vfxSystem->PlayEffect(std::string(name), position, scale, 0, sortingLayer);
}

}  // namespace stelvane
