#include "battle/composition/game_play_installer.hpp"

#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/field/background_controller.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/field/rolling_battlefield.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_system.hpp"
#include "battle/item/stelvane_item_effects.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_waves.hpp"
#include "battle/phase/boss_with_minions_stage_phase.hpp"
#include "battle/phase/only_boss_stage_phase.hpp"
#include "battle/phase/only_minions_stage_phase.hpp"
#include "battle/phase/stage_phase_manager.hpp"
#include "engine/inject/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/resources/template_factory.hpp"

namespace stelvane {

void GamePlayInstaller::Describe(engine::Fields& fields) {
  fields.Object("rollingBattlefield", _rollingBattlefield);
  fields.Object("fog", _fog);
  fields.Object("bulletTimeMask", _bulletTimeMask);
  fields.Value("bossMoveBoundaryMinPosition", _bossMoveBoundaryMinPosition);
  fields.Value("bossMoveBoundarySize", _bossMoveBoundarySize);
  fields.Object("backgroundController", _backgroundController);
  fields.Object("mainCamera", _mainCamera);
  fields.Object("impulseSource", _impulseSource);
  fields.Object("effects", _effects);
  fields.Object("quorathParent", _quorathParent);
  fields.Object("stelvaneParent", _stelvaneParent);
  fields.Object("minionController", _minionController);
  fields.Object("itemController", _itemController);
}

void GamePlayInstaller::InstallBindings(engine::Container& container) {
  if (!_mainCamera) {
    engine::GameObject* cameraObject = GetGameObject().GetScene().CreateObject("mainCamera", &GetGameObject());
    _mainCamera = cameraObject->AddComponent<engine::Camera>();
  }
  if (!_impulseSource) {
    engine::GameObject& cameraObject = _mainCamera->GetGameObject();
    _impulseSource = cameraObject.GetComponent<engine::CameraImpulse>();
    if (!_impulseSource) _impulseSource = cameraObject.AddComponent<engine::CameraImpulse>();
  }
  // The scene's own parts first: the systems below ask for them.
  container.BindInstance(_mainCamera.Get());
  container.BindInstance(_impulseSource.Get());
  if (_quorathParent) container.BindInstance(_quorathParent.Get()).WithId(EnemySystem::QuorathParentId);
  if (_stelvaneParent) container.BindInstance(_stelvaneParent.Get()).WithId(GamePlaySystem::StelvaneParentId);
  if (!container.TryResolve<engine::Container>()) container.BindInstance(&container);

  // The order below is the order of the initialise and tick hooks.
  if (_rollingBattlefield) container.BindInstance(_rollingBattlefield.Get());
  // A factory of the battle's own, so that what the battle makes from templates (minions, items, effects) gets
  // the battle's systems; the interface's factory would make it in the root container, without them.
  if (!container.BindsHere<TemplateFactory>()) container.Bind<TemplateFactory>().WithArguments(&container);
  container.Bind<BattlefieldSystem>().WithHooks().NonLazy().WithArguments(
      _fog.Get(), _bulletTimeMask.Get(), _bossMoveBoundaryMinPosition, _bossMoveBoundarySize);
  container.Bind<GamePlaySystem>().WithHooks();
  // The waves and the items: the controllers are the battlefield's own components.
  if (_minionController) {
    container.BindInstance(_minionController.Get());
    container.BindInstance<MinionWaves>(_minionController.Get());
  }
  if (_itemController) container.BindInstance(_itemController.Get());
  container.Bind<ItemSystem>().WithHooks();
  // The Stelvane, reached when an item acts.
  container.BindListMember<ItemEffectTarget, StelvaneItemEffects>();
  if (_backgroundController) container.BindInstance(_backgroundController.Get());
  container.Bind<CameraController>();
  container.Bind<EnemySystem>().WithHooks();
  container.Bind<VFXSystem>().WithHooks().WithArguments(&container, _effects ? _effects.Get() : &GetGameObject());
  // The phase machine ticks after the battle controller.
  container.Bind<StagePhaseManager>().WithHooks().Construct(&StagePhaseManager::Construct);
  container.Bind<OnlyBossStagePhase>();
  container.Bind<OnlyMinionsStagePhase>();
  container.Bind<BossWithMinionsStagePhase>();
}

}  // namespace stelvane
