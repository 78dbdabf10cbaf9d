#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>

#include "battle/gameplay/game_play_state.hpp"
#include "battle/gameplay/game_play_statistics.hpp"
#include "battle/gameplay/stelvane_setting.hpp"
#include "battle/stage/stage_type.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AssetCatalogue;
class FrameClock;
class GameObject;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class BattlefieldSystem;
class EnemySystem;
class ItemController;
class ItemSystem;
class MagicSystem;
class PlayerUnit;
class PrivilegeSystem;
class QuorathInfo;
class RoutineHost;
class SaveSystem;
class StagePhaseInfo;
class TemplateFactory;
class VFXSystem;
struct MinionKilledSignal;

/// The battle controller: it owns the player's unit (made once and reused by every battle), the state of
/// play that the procedures, waves, pickups and the unit's movement read, the progress of the current phase,
/// bullet time, the kill effects and sounds, the item-drop roll and two player settings. The procedures and
/// phase handlers drive it; the boss and the minions report damage to it.
class GamePlaySystem final : public engine::Initializable, public engine::Tickable, public engine::LateDisposable {
 public:
  static constexpr std::string_view CharacterVoiceSetting = "setting_cv";
  static constexpr std::string_view KillAnimationSetting = "setting_ka";
  static constexpr std::string_view StelvaneTemplate = "Stelvane";
  /// The object the unit is made under; the scene's root when none is bound.
  static constexpr const char* StelvaneParentId = "StelvaneParent";
  static constexpr float BulletTimeScale = 0.1f;
  static constexpr float DropChance = 0.1f;

  ~GamePlaySystem() override;

  /// Subscribes to the battle's signals and asks for the unit, as the game starts; the unit arrives a few
  /// frames later, long before start-up is over. A second call does nothing.
  void Initialize() override;
  void Tick() override;
  void LateDispose() override;

  // A battle's course, driven by the procedures and the phase handlers.
  void InitializeStage(StageType stageType, const QuorathInfo* info);
  void StartStagePhase(const StagePhaseInfo* phase);
  void UpdateStagePhase(const StagePhaseInfo* phase);
  /// The unit enters; once it has, the field starts and the boss takes its dialog post. The state stays.
  void EnterGame(bool withQuorath, std::function<void()> onCompleted);
  void StartGame(bool withQuorath, bool withMinion);
  void EnterAndStartGame(bool withQuorath, bool withMinion);
  void Pause();
  /// `isBack` when the battle is being left: normal speed and no mask, whatever was remembered.
  void Resume(bool isBack);
  void Revive();
  /// The battle is left: its state goes to `Statistics`, every unit and the field are reset.
  void Clean();
  void ChangeGameState(GamePlayState state) { _state = state; }

  GamePlayState State() const { return _state; }
  /// Kept for the units' tests, which drive the state by hand.
  void SetState(GamePlayState state) { _state = state; }
  /// The player's unit, or null before it arrived (or once it is gone).
  PlayerUnit* Stelvane() const;
  const GamePlayStatistics& Statistics() const { return _statistics; }
  const StagePhaseInfo* Phase() const { return _phase; }
  const QuorathInfo* CurrentQuorathInfo() const { return _quorathInfo; }
  StageType CurrentStageType() const { return _stageType; }
  double TargetProgress() const { return _targetProgress; }
  double TargetTotalProgress() const { return _targetTotalProgress; }
  bool IsLastPhase() const;
  /// Counts the battles begun and left; a callback that kept an older number belongs to a battle that is over.
  int BattleNumber() const { return _battle; }

  /// The phase being fought and the progress it starts from; null for none.
  void SetPhase(const StagePhaseInfo* phase, double totalProgress);
  /// While set, no damage or kill moves the progress.
  void SetStopped(bool stopped) { _stopped = stopped; }
  /// Set while the Stelvane dies.
  bool IsStopped() const { return _stopped; }

  bool IsCharacterVoiceEnabled() const;
  void SetCharacterVoiceEnabled(bool enabled);
  bool IsKillAnimationShown() const;
  void SetKillAnimationShown(bool shown);
  void SetQuorathHPForGM(double hitPoints);

  /// The boss lost `damage` hit points (negative for a heal).
  void NotifyQuorathHealthChanged(double damage);
  /// A minion with `hitPoints` at spawn was killed by the Stelvane.
  void NotifyMinionHealthChanged(double hitPoints);

  /// What a battle still has pending comes to nothing; no phase, no state.
  void ResetState();

  /// The primary spell whose kill effect `PlayExplosionEffect` plays when no setting was built; 0 for none.
  void SetPrimaryMagicId(int magicId) { _primaryMagicId = magicId; }
  void PlayExplosionEffect(glm::vec3 position, const std::string& sortingLayer);
  /// Uses an instance of the unit's template; the start-up asks for one itself.
  void UseStelvaneInstance(engine::GameObject* instance);

 private:
  /// Lowers the progress by `amount`; true when it ran out.
  bool Lower(double amount);
  void BuildSetting();
  int PrimaryMagicId() const;
  void CloseBulletTime();
  void TryToDropItem(glm::vec3 position);
  /// Runs `action` only while the battle that asked is still the current one.
  std::function<void()> WhileSameBattle(std::function<void()> action);

  void OnMinionKilled(const MinionKilledSignal& signal);
  void OnQuorathKilled();
  void OnStelvaneReadyToDie();
  void OnStelvaneRevived();
  void OnPlayerPressDown();
  void OnPlayerPressUp();

  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Random> _random{engine::kOptional};
  Injected<engine::AssetCatalogue> _assets{engine::kOptional};
  Injected<VFXSystem> _vfxSystem{engine::kOptional};
  Injected<RoutineHost> _routineHost{engine::kOptional};
  Injected<TemplateFactory> _templateFactory{engine::kOptional};
  Injected<EnemySystem> _enemySystem{engine::kOptional};
  Injected<BattlefieldSystem> _battlefieldSystem{engine::kOptional};
  Injected<MagicSystem> _magicSystem{engine::kOptional};
  Injected<AudioSystem> _audioSystem{engine::kOptional};
  Injected<PrivilegeSystem> _privilegeSystem{engine::kOptional};
  Injected<ItemSystem> _itemSystem{engine::kOptional};
  Injected<ItemController> _itemController{engine::kOptional};
  Injected<engine::GameObject> _stelvaneParent{StelvaneParentId, engine::kOptional};

  double _targetTotalProgress = 0;
  PlayerUnit* _stelvane = nullptr;
  Ref<engine::GameObject> _stelvaneObject;
  std::optional<StelvaneSetting> _stelvaneSetting;
  GamePlayState _state = GamePlayState::None;
  StageType _stageType = StageType::None;
  const QuorathInfo* _quorathInfo = nullptr;
  const StagePhaseInfo* _phase = nullptr;
  float _timeScale = 1;
  double _targetProgress = 0;
  bool _stopped = false;
  GamePlayStatistics _statistics;
  int _primaryMagicId = 0;
  int _battle = 0;
  bool _initialized = false;
  bool _requested = false;
};

}  // namespace stelvane
