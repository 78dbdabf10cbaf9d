#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "battle/gameplay/game_play_state.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane {

class RoutineHost;
class SaveSystem;
class StagePhaseInfo;
class VFXSystem;

/// The battle controller as the units see it: the state of play, the current phase and its progress, the
/// player's battle settings, and the kill effect of the equipped primary spell.
class GamePlaySystem {
 public:
  static constexpr std::string_view CharacterVoiceSetting = "setting_cv";
  static constexpr std::string_view KillAnimationSetting = "setting_kill_animation";

  GamePlayState State() const { return _state; }
  void SetState(GamePlayState state) { _state = state; }
  /// The phase being fought and the progress it starts from; null for none.
  void SetPhase(const StagePhaseInfo* phase, double totalProgress);
  const StagePhaseInfo* Phase() const { return _phase; }
  /// While set, no damage or kill moves the progress.
  void SetStopped(bool stopped) { _stopped = stopped; }
  double TargetProgress() const { return _targetProgress; }
  double TargetTotalProgress() const { return _targetTotalProgress; }
  bool IsLastPhase() const;

  bool IsCharacterVoiceEnabled() const;
  void SetCharacterVoiceEnabled(bool enabled);
  bool IsKillAnimationShown() const;
  void SetKillAnimationShown(bool shown);

  /// The boss lost `damage` hit points (negative for a heal).
  void NotifyQuorathHealthChanged(double damage);
  /// A minion with `hitPoints` at spawn was killed by the Stelvane.
  void NotifyMinionHealthChanged(double hitPoints);

  /// The battle is left: no phase, no state, and what it still had pending comes to nothing.
  void ResetState();

  /// The primary spell whose kill effect `PlayExplosionEffect` plays; 0 for none.
  void SetPrimaryMagicId(int magicId) { _primaryMagicId = magicId; }
  void PlayExplosionEffect(glm::vec3 position, const std::string& sortingLayer);

 private:
  /// Lowers the progress by `amount`; true when it ran out.
  bool Lower(double amount);

  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<VFXSystem> _vfxSystem{engine::kOptional};
  Injected<RoutineHost> _routineHost{engine::kOptional};
  GamePlayState _state = GamePlayState::None;
  const StagePhaseInfo* _phase = nullptr;
  double _targetProgress = 0;
  double _targetTotalProgress = 0;
  bool _stopped = false;
  int _primaryMagicId = 0;
  /// Counts the battles left, so that a late call of an earlier battle can tell.
  int _battle = 0;
};

}  // namespace stelvane
