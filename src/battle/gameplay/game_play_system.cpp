/*
 * Runs a battle from set-up to clean-up and decides when a phase is won or the player has lost.
 * InitializeStage has to come before StartStagePhase, which passes the stored stage and boss on,
 * and the phase has to be set before the unit enters or minions spawn. While the state is
 * GameStarted, reported damage lowers _targetProgress, and zero turns the state to PhaseEnd; Tick
 * turns it to GameOver once the unit is dead. Signals bring in kills, the unit's dying and
 * revival, and the finger presses that switch bullet time. Delayed work is tied to the battle
 * number, so it lapses when the battle changes.
 */
#include "battle/gameplay/game_play_system.hpp"

#include <array>
#include <string_view>

#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/template_factory.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "spells/magic_system.hpp"
#include "spells/magic_types.hpp"

namespace stelvane {

namespace {
constexpr glm::vec3 kIdlePosition{0, -3.3f, 0};
constexpr float kIdleScale = 0.646f;
constexpr int kSoundChannel = 1;

struct KillLook {
  std::string_view effect;
  float scale;
  std::array<std::string_view, 3> sounds;
};

const KillLook* KillLookOf(int magicId) {
  static constexpr std::array<KillLook, 4> kLooks = {{
      {Constant::FireBallDieVfxName, 1.0f, Constant::FireBallDieSounds},
      {Constant::IceSpikeDieVfxName, 0.5f, Constant::IceSpikeDieSounds},
      {Constant::WindBladeDieVfxName, 2.0f, Constant::WindBladeDieSounds},
      {Constant::LaserBeamDieVfxName, 2.0f, Constant::LaserBeamDieSounds},
  }};
  // Spell ids count from 1 and the table from 0, so id 1 reads entry 0 and id 4 reads entry 3. Id
  // 0, meaning no spell, and ids above 4 give null.
  if (magicId < 1 || magicId > static_cast<int>(kLooks.size())) return nullptr;
  return &kLooks[magicId - 1];
}

Routine AfterRealSeconds(double seconds, std::function<void()> action) {
  co_await RealSeconds(seconds);
  action();
}
}  // namespace

GamePlaySystem::~GamePlaySystem() = default;

void GamePlaySystem::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _signalBus->Subscribe<MinionKilledSignal>(this, &GamePlaySystem::OnMinionKilled);
  _signalBus->Subscribe<QuorathKilledSignal>(this, &GamePlaySystem::OnQuorathKilled);
  _signalBus->Subscribe<StelvaneReadyToDieSignal>(this, &GamePlaySystem::OnStelvaneReadyToDie);
  _signalBus->Subscribe<StelvaneRevivedSignal>(this, &GamePlaySystem::OnStelvaneRevived);
  _signalBus->Subscribe<PlayerPressDownSignal>(this, &GamePlaySystem::OnPlayerPressDown);
  _signalBus->Subscribe<PlayerPressUpSignal>(this, &GamePlaySystem::OnPlayerPressUp);
  // _requested is kept apart from _initialized because LateDispose clears only the latter:
  // initializing again renews the subscriptions but does not ask for a second unit.
  if (!_templateFactory || _requested) return;
  _requested = true;
  const std::string address = engine::Format(Constant::GamePlayTemplateAssetPath, StelvaneTemplate);
  // Content of a test of its own may have no unit at all; the game's content always has one.
  if (_assets && _assets->GetLocation(address) == engine::AssetLocation::Missing) return;
  _templateFactory->Create(address, _stelvaneParent.Get(),
                           [this](engine::GameObject* instance) { UseStelvaneInstance(instance); });
}

void GamePlaySystem::UseStelvaneInstance(engine::GameObject* instance) {
  PlayerUnit* unit = instance ? instance->GetComponent<PlayerUnit>() : nullptr;
  // The first unit wins: an instance that arrives while one is alive is ignored, so the battle
  // never switches units midway.
  if (!unit || Stelvane()) return;
  _stelvane = unit;
  _stelvaneObject = instance;
  unit->Initialize(kIdlePosition, kIdleScale);
}

// The raw pointer is handed out only while the reference to its object still holds, so callers
// must ask again each time and check for null rather than keep the result.
PlayerUnit* GamePlaySystem::Stelvane() const { return _stelvaneObject ? _stelvane : nullptr; }

void GamePlaySystem::LateDispose() {
  if (!_initialized) return;
  _initialized = false;
  _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &GamePlaySystem::OnMinionKilled);
  _signalBus->TryUnsubscribe<QuorathKilledSignal>(this, &GamePlaySystem::OnQuorathKilled);
  _signalBus->TryUnsubscribe<StelvaneReadyToDieSignal>(this, &GamePlaySystem::OnStelvaneReadyToDie);
  _signalBus->TryUnsubscribe<StelvaneRevivedSignal>(this, &GamePlaySystem::OnStelvaneRevived);
  _signalBus->TryUnsubscribe<PlayerPressDownSignal>(this, &GamePlaySystem::OnPlayerPressDown);
  _signalBus->TryUnsubscribe<PlayerPressUpSignal>(this, &GamePlaySystem::OnPlayerPressUp);
}

void GamePlaySystem::Tick() {
  // Death counts only during play, so a phase already won or a paused battle is not turned into
  // GameOver here.
  if (_state != GamePlayState::GameStarted) return;
  PlayerUnit* unit = Stelvane();
  if (!unit || !unit->IsDead()) return;
  CloseBulletTime();
  _state = GamePlayState::GameOver;
}

void GamePlaySystem::InitializeStage(StageType stageType, const QuorathInfo* info) {
  // A new number makes callbacks still pending from the previous battle lapse.
  ++_battle;
  _stageType = stageType;
  _quorathInfo = info;
  _statistics.Clean();
  _statistics.StageType = stageType;
  _stopped = false;
  _state = GamePlayState::GameInited;
}

void GamePlaySystem::SetPhase(const StagePhaseInfo* phase, double totalProgress) {
  _phase = phase;
  _targetTotalProgress = totalProgress;
  _targetProgress = totalProgress;
}

void GamePlaySystem::StartStagePhase(const StagePhaseInfo* phase) {
  // Without a phase the progress starts at 0. The state is left alone here, unlike in
  // UpdateStagePhase, which goes straight to GameStarted.
  SetPhase(phase, phase ? phase->QuorathHp : 0);
  // Lifts the invincibility that OnQuorathKilled gives the unit at the end of a phase.
  if (PlayerUnit* unit = Stelvane()) unit->SetInvincible(false);
  if (_enemySystem) _enemySystem->InitializeQuorath(_stageType, _quorathInfo, phase);
}

void GamePlaySystem::UpdateStagePhase(const StagePhaseInfo* phase) {
  SetPhase(phase, phase ? phase->QuorathHp : 0);
  if (_enemySystem) _enemySystem->UpdateEnemy(phase);
  _state = GamePlayState::GameStarted;
}

void GamePlaySystem::BuildSetting() {
  StelvaneSetting setting;
  setting.Speed = 10.0f;
  if (_magicSystem) {
    setting.PrimaryMagicSetting = _magicSystem->GetEquippedMagicSetting(MagicGroupType::Primary);
    setting.SecondaryMagicSetting = _magicSystem->GetEquippedMagicSetting(MagicGroupType::Secondary);
    setting.UltimateSkillSetting = _magicSystem->GetEquippedMagicSetting(MagicGroupType::UltimateSkill);
  }
  _stelvaneSetting = std::move(setting);
}

int GamePlaySystem::PrimaryMagicId() const {
  // Once a setting was built it decides alone: with an empty primary slot the result is 0, and
  // _primaryMagicId is not consulted.
  if (_stelvaneSetting)
    return _stelvaneSetting->PrimaryMagicSetting ? _stelvaneSetting->PrimaryMagicSetting->MagicId : 0;
  return _primaryMagicId;
}

std::function<void()> GamePlaySystem::WhileSameBattle(std::function<void()> action) {
  // The number is copied when the wrapper is made and compared when it runs. An action wrapped in
  // battle 3 does nothing after Clean has raised the number to 4.
  return [this, battle = _battle, action = std::move(action)] {
    if (_battle == battle) action();
  };
}

void GamePlaySystem::EnterGame(bool withQuorath, std::function<void()> onCompleted) {
  // Has to run before the unit enters, because the setting is dereferenced below and should hold
  // the spells equipped now.
  BuildSetting();
  PlayerUnit* unit = Stelvane();
  auto entered = WhileSameBattle([this, withQuorath, onCompleted = std::move(onCompleted)] {
    if (_battlefieldSystem) _battlefieldSystem->StartGame();
    if (withQuorath && _enemySystem) _enemySystem->PrepareQuorathDialogue();
    if (onCompleted) onCompleted();
  });
  // Without a unit there is no entry to wait for, so the follow-up runs at once and the caller
  // still gets its completion.
  if (!unit) {
    entered();
    return;
  }
  // Only the phase with id 1 asks the unit to reset its position; later phases, or no phase, pass
  // false.
  unit->EnterGame(*_stelvaneSetting, _phase && _phase->PhaseId == 1, std::move(entered));
}

void GamePlaySystem::StartGame(bool withQuorath, bool withMinion) {
  if (PlayerUnit* unit = Stelvane()) unit->StartGame();
  if (_enemySystem) {
    if (withQuorath) _enemySystem->StartQuorath();
    if (withMinion) _enemySystem->StartSpawnMinions(_phase);
  }
  _state = GamePlayState::GameStarted;
}

void GamePlaySystem::EnterAndStartGame(bool withQuorath, bool withMinion) {
  BuildSetting();
  PlayerUnit* unit = Stelvane();
  // Everything in here waits for the end of the entry, and _phase is read at that moment, not when
  // the entry began.
  auto entered = WhileSameBattle([this, withQuorath, withMinion] {
    if (_battlefieldSystem) _battlefieldSystem->StartGame();
    if (_enemySystem) {
      if (withQuorath) _enemySystem->StartQuorathImmediately();
      if (withMinion) _enemySystem->StartSpawnMinions(_phase);
    }
    _state = GamePlayState::GameStarted;
  });
  if (!unit) {
    entered();
    return;
  }
  unit->EnterAndStartGame(*_stelvaneSetting, _phase && _phase->PhaseId == 1, std::move(entered));
}

void GamePlaySystem::Pause() {
  _state = GamePlayState::GamePaused;
  // Read before the clock is stopped, so that Resume can restore it: a pause during bullet time
  // remembers 0.1 and play continues at 0.1.
  _timeScale = _clock->TimeScale();
  _clock->SetTimeScale(0);
}

void GamePlaySystem::Resume(bool isBack) {
  _state = GamePlayState::GameStarted;
  if (isBack) {
    CloseBulletTime();
  } else {
    _clock->SetTimeScale(_timeScale);
  }
}

void GamePlaySystem::Revive() {
  if (PlayerUnit* unit = Stelvane()) unit->Revive();
  _state = GamePlayState::GameStarted;
  if (_enemySystem) _enemySystem->Revive();
}

void GamePlaySystem::Clean() {
  // Has to be recorded first, since ResetState wipes the state. After a lost battle the statistics
  // keep GameOver while _state moves on to GameInited; they last until the next InitializeStage.
  _statistics.GamePlayState = _state;
  if (PlayerUnit* unit = Stelvane()) unit->ResetState();
  if (_enemySystem) _enemySystem->ResetState();
  ResetState();
  // ResetState leaves None behind, so this has to follow it.
  _state = GamePlayState::GameInited;
  if (_battlefieldSystem) _battlefieldSystem->ResetState();
  if (_itemController) _itemController->ResetState();
}

void GamePlaySystem::ResetState() {
  // Leaving a battle also changes the number, so an entry or a delayed signal still under way
  // cannot act on the cleared state.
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

void GamePlaySystem::SetQuorathHPForGM(double hitPoints) {
  if (_phase && _phase->PhaseType != StagePhaseType::OnlyMinions && _enemySystem) {
    if (Quorath* quorath = _enemySystem->GetQuorath()) quorath->SetHP(hitPoints);
  }
  // Written after SetHP, so the progress ends at exactly this value whatever the boss reported
  // meanwhile. The total stays as it was, and a value of 0 does not end the phase by itself.
  _targetProgress = hitPoints;
}

bool GamePlaySystem::Lower(double amount) {
  // Clamps at zero: with 100 left, 30 leaves 70 and returns false, and a further 80 gives 0, sets
  // PhaseEnd and returns true. A negative amount, from a heal, raises the progress.
  if (_targetProgress < amount) {
    _targetProgress = 0;
  } else {
    _targetProgress -= amount;
  }
  if (_targetProgress > 0) return false;
  _targetProgress = 0;
  _state = GamePlayState::PhaseEnd;
  return true;
}

void GamePlaySystem::NotifyQuorathHealthChanged(double damage) {
  if (_stopped || _state != GamePlayState::GameStarted) return;
  // In a phase of only minions the kills alone move the progress. Without a phase, boss damage
  // still counts, whereas minion kills do not.
  if (_phase && _phase->PhaseType == StagePhaseType::OnlyMinions) return;
  Lower(damage);
}

void GamePlaySystem::NotifyMinionHealthChanged(double hitPoints) {
  if (_stopped || _state != GamePlayState::GameStarted) return;
  if (!_phase || _phase->PhaseType != StagePhaseType::OnlyMinions) return;
  if (!Lower(hitPoints)) return;
  // No boss dies in such a phase, so its end is announced with the boss's signal. Lower has
  // already set PhaseEnd, so OnQuorathKilled only adds the invincibility and ends bullet time.
  _signalBus->Fire(QuorathKilledSignal{});
  if (!_routineHost) return;
  // The wait is guarded by the battle number, so leaving within the half second keeps the finished
  // signal from reaching the next battle.
  _routineHost->Run(AfterRealSeconds(0.5, WhileSameBattle([this] { _signalBus->Fire(QuorathKilledFinishedSignal{}); })),
                    "QuorathKilledFinished");
}

void GamePlaySystem::OnQuorathKilled() {
  // Keeps hits that are still on their way from killing the unit after the phase is won.
  if (PlayerUnit* unit = Stelvane()) unit->SetInvincible(true);
  // The boss's hit points and the progress are summed apart, so fractions can leave a sliver of progress
  // behind a boss that is dead; its death ends the phase all the same.
  if (_state == GamePlayState::GameStarted && _phase && _phase->PhaseType != StagePhaseType::OnlyMinions) {
    _targetProgress = 0;
    _state = GamePlayState::PhaseEnd;
  }
  // Bullet time ends with the phase, so that the end dialog and the next phase run at normal speed; a dying
  // boss sets its own slow motion after this.
  CloseBulletTime();
}

void GamePlaySystem::CloseBulletTime() {
  _clock->SetTimeScale(1);
  if (_battlefieldSystem) _battlefieldSystem->CloseBulletTimeMask();
}

// From here until the revival, damage and kills leave the progress alone, so a dying unit cannot
// win the phase.
void GamePlaySystem::OnStelvaneReadyToDie() { _stopped = true; }
void GamePlaySystem::OnStelvaneRevived() { _stopped = false; }

void GamePlaySystem::OnPlayerPressDown() {
  // Without this check a press during a pause would set the stopped clock back to normal speed.
  if (_state != GamePlayState::GameStarted) return;
  CloseBulletTime();
}

void GamePlaySystem::OnPlayerPressUp() {
  // Lifting the finger slows time only during play; otherwise it would set a paused clock running
  // at 0.1.
  if (_state != GamePlayState::GameStarted) return;
  _timeScale = _clock->TimeScale();
  _clock->SetTimeScale(BulletTimeScale);
  if (_battlefieldSystem) _battlefieldSystem->OpenBulletTimeMask();
}

void GamePlaySystem::OnMinionKilled(const MinionKilledSignal& signal) {
  // A minion that left the field was not beaten, so it gets no effect, sound or drop.
  if (signal.KilledType == MinionKilledType::ByOutOfBoundary) return;
  Minion* minion = signal.KilledMinion.Get();
  if (!minion) return;
  const glm::vec3 position = minion->GetTransform().Position();
  if (const KillLook* look = KillLookOf(PrimaryMagicId())) {
    if (_vfxSystem) {
      _vfxSystem->PlayEffect(std::string(look->effect), position, glm::vec3(look->scale), 0, "Default");
    }
    if (_audioSystem) {
      const int pick = _random ? _random->Range(0, 2) : 0;
      _audioSystem->PlaySoundWithDebounce(look->sounds[static_cast<std::size_t>(pick)], kSoundChannel);
    }
  }
  // A minion that ended itself still shows the kill effect but drops nothing. The roll does not
  // depend on the spell having a kill look.
  if (signal.KilledType != MinionKilledType::BySelf) TryToDropItem(position);
}

void GamePlaySystem::TryToDropItem(glm::vec3 position) {
  if (!_random || !_itemSystem || !_phase) return;
  // With a chance of 0.1, a roll of 0.05 drops an item and one of 0.5 does not.
  if (!(_random->Value() < DropChance)) return;
  engine::Transform* target = nullptr;
  if (_privilegeSystem && _privilegeSystem->HasPrivilege(PrivilegeType::GainBuffsAutomatically)) {
    // Without the privilege or the unit the target stays null, and the pickup has nothing to fly
    // to.
    if (PlayerUnit* unit = Stelvane()) target = &unit->UnitTransform();
  }
  _itemSystem->GenerateItem(_phase->DropItems, _phase->DropItemWeights, position, target);
}

void GamePlaySystem::PlayExplosionEffect(glm::vec3 position, const std::string& sortingLayer) {
  if (!_vfxSystem) return;
  std::string_view name;
  // Only the depth varies by spell here, while a minion's kill effect is scaled evenly on all
  // axes; spell 2 plays at full size here but at 0.5 there.
  glm::vec3 scale{1, 1, 1};
  switch (PrimaryMagicId()) {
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
