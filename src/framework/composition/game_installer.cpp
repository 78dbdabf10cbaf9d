/*
 * Fills the root container with the game's systems and relays application pause and quit to some
 * of them. InstallBindings first prepares the mixer groups and two volume snapshots, because the
 * audio system's binding takes them as arguments, then binds procedures and systems in a
 * meaningful order and finishes with the signal bus. It also keeps a pointer to the container,
 * through which the pause and quit handlers later find their systems. Until that pointer is set,
 * both handlers do nothing.
 */
#include "framework/composition/game_installer.hpp"

#include "battle/minion/minion_system.hpp"
#include "battle/procedures/battle_procedure.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle/procedures/training_end_procedure.hpp"
#include "battle/procedures/training_procedure.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/mixer_snapshot.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/app/app_system.hpp"
#include "framework/app/review_system.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/background_procedure.hpp"
#include "framework/procedures/game_launch_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/procedures/global_config_init_procedure.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/procedures/module_init_data_procedure.hpp"
#include "framework/procedures/sdk_initialize_procedure.hpp"
#include "framework/procedures/startup_scene.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/user_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/codex_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/pack_system.hpp"
#include "progression/purchase_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/shop_system.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/stamina_system.hpp"
#include "progression/subscription_system.hpp"
#include "progression/training_system.hpp"
#include "progression/tutorial_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/ads/max_ad_listener.hpp"
#include "services/ads/max_ad_sdk.hpp"
#include "services/analytics/analysis_system.hpp"
#include "services/analytics/custom_singular_device_attribution_callback_handler.hpp"
#include "services/analytics/deep_link_handler.hpp"
#include "services/analytics/dynamic_prop.hpp"
#include "services/analytics/firebase_analysis_sdk.hpp"
#include "services/analytics/singular_analysis_sdk.hpp"
#include "services/analytics/thinking_data_analysis_sdk.hpp"
#include "services/media/image_system.hpp"
#include "services/media/service_stage_media.hpp"
#include "services/media/service_thumbnail_source.hpp"
#include "services/media/video_system.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

// Offers the snapshot names and the battle music level as named fields. InstallBindings reads
// them, so a changed value has to be in place before the bindings are installed. The launch flag
// is not among them and is set only from code.
void GameInstaller::Describe(engine::Fields& fields) {
  fields.Value("defaultSnapshot", _defaultSnapshot);
  fields.Value("gameplaySnapshot", _gameplaySnapshot);
  fields.Value("gameplayMusicDecibels", _gameplayMusicDecibels);
}

void GameInstaller::InstallBindings(engine::Container& container) {
  // Kept for the pause and quit handlers. The installer does not own the container, so the
  // container must outlive the last event passed on.
  _container = &container;
  // Each kind of sound has its group under the master; the two snapshots set their volumes.
  engine::Mixer& mixer = container.Resolve<engine::AudioDevice>()->GetMixer();
  // The snapshots are built empty under their configured names and filled by the loop below. They
  // must be complete before the audio system's binding receives them.
  engine::MixerSnapshot defaultSnapshot(_defaultSnapshot);
  engine::MixerSnapshot gameplaySnapshot(_gameplaySnapshot);
  for (const std::string_view group :
       {Constant::AudioGroupMusic, Constant::AudioGroupSound, Constant::AudioGroupUISound}) {
    // The check keeps a group that the mixer already has, so its name is not added twice.
    if (!mixer.FindGroup(group)) mixer.AddGroup(std::string(group));
    defaultSnapshot.Set(std::string(group), 0.0f);
    // Levels are in decibels, where 0 leaves the sound unchanged. With the default of -6, the
    // music group gets 0 in the first snapshot and -6 in this one, about half the amplitude
    // (10^(-6/20) = 0.50), while the two sound groups get 0 in both.
    gameplaySnapshot.Set(std::string(group), group == Constant::AudioGroupMusic ? _gameplayMusicDecibels : 0.0f);
  }

  // The order below is the order of the initialise and tick hooks, and the reverse of shut-down.
  container.Bind<GlobalSetting>().NonLazy();
  // This is the first binding marked with hooks, so the procedure system initialises and ticks
  // ahead of the audio, video, user and other hooked systems, and shuts down after them. Moving a
  // hooked binding up or down the list changes that order.
  container.Bind<GameProcedureSystem>().WithHooks().Construct(&GameProcedureSystem::Construct);
  // Leaving out this one binding is all that the launch flag does. The other procedures and the
  // systems are bound either way, so a tool can still resolve them.
  if (_launches) container.BindListMember<BaseGameProcedure, GameLaunchProcedure>();
  // Procedures are bound as list members of their shared base type, so many classes can stand
  // behind one interface. A new procedure needs its own line here to join the list.
  container.BindListMember<BaseGameProcedure, GlobalConfigInitProcedure>();
  // Start-up and home.
  container.BindListMember<BaseGameProcedure, SDKInitializeProcedure>();
  container.BindListMember<BaseGameProcedure, BackgroundProcedure>();
  container.BindListMember<BaseGameProcedure, ModuleInitDataProcedure>();
  container.BindListMember<BaseGameProcedure, GameStartProcedure>();
  container.BindListMember<BaseGameProcedure, MainProcedure>();
  // The battle and its results.
  container.BindListMember<BaseGameProcedure, BattleProcedure>();
  container.BindListMember<BaseGameProcedure, StageWonProcedure>();
  container.BindListMember<BaseGameProcedure, StageLoseProcedure>();
  // Training and its result.
  container.BindListMember<BaseGameProcedure, TrainingProcedure>();
  container.BindListMember<BaseGameProcedure, TrainingEndProcedure>();
  container.Bind<StartupScene>();
  container.Bind<ResSystem>();
  // The mixer is passed by address because it belongs to the audio device. That device must
  // therefore outlive the audio system; the host declares it before the container, so it is
  // destroyed later.
  container.Bind<AudioSystem>().WithHooks().WithArguments(&mixer, defaultSnapshot, gameplaySnapshot);
  container.Bind<VideoSystem>().WithHooks();
  // The scene is optional here: in a container without one, the parent object for video players is
  // simply not bound, and the rest of the installation goes on.
  if (auto* scene = container.TryResolve<engine::Scene>()) {
    // The new object becomes a child of the installer's own object. It is bound under an id
    // because a plain game object's type says nothing about its purpose, and the video system
    // needs this particular one.
    container.BindInstance(scene->CreateObject("VideoPlayers", &GetGameObject()))
        .WithId(std::string(VideoSystem::VideoParentTransform));
  }
  container.Bind<UserSystem>().WithHooks();
  container.Bind<HapticSystem>().WithHooks();
  // The picture catalogue also gives the boss in battle its picture.
  container.BindListMember<ThumbnailSource, ImageSystem>();
  container.Bind<StageSystem>();
  container.Bind<LocalizationSystem>();
  container.Bind<SaveSystem>();
  container.Bind<CurrencySystem>();
  container.Bind<MagicSystem>();
  container.Bind<RewardSystem>();
  container.Bind<MinionSystem>();
  container.Bind<QuorathSystem>();
  container.Bind<SignInSystem>();
  container.Bind<CodexSystem>();
  container.Bind<PurchaseSystem>();
  container.Bind<ShopSystem>();
  container.Bind<FlagSystem>();
  // This system and the sign-in, stamina and subscription systems are also looked up by type in
  // OnApplicationPause, besides any hooks they have.
  container.Bind<AppSystem>().WithHooks();
  container.Bind<TrainingSystem>().WithHooks();
  container.Bind<PackSystem>();
  container.Bind<SubscriptionSystem>().WithHooks();
  container.Bind<PrivilegeSystem>();
  container.Bind<StaminaSystem>().WithHooks();
  container.Bind<RedPointSystem>().WithHooks();
  container.Bind<ReviewSystem>();
  container.Bind<DailyTaskSystem>();
  container.Bind<TutorialSystem>();
  container.Bind<TimeUtils>();
  container.BindListMember<AdListener, MaxAdListener>();
  container.BindListMember<BaseAdSDK, MaxAdSDK>().WithArguments(false);
  container.Bind<AdSystem>();
  container.Bind<DynamicProp>();
  container.Bind<CustomSingularDeviceAttributionCallbackHandler>();
  container.Bind<DeepLinkHandler>();
  // The three analytics back ends share one base type, so each is a member of the same list.
  container.BindListMember<BaseAnalysisSDK, ThinkingDataAnalysisSDK>();
  container.BindListMember<BaseAnalysisSDK, FirebaseAnalysisSDK>();
  container.BindListMember<BaseAnalysisSDK, SingularAnalysisSDK>();
  // OnApplicationPause looks this system up by its own type and not by the AnalyticsEvents
  // interface it is listed under here.
  container.BindListMember<AnalyticsEvents, AnalysisSystem>().Construct(&AnalysisSystem::Construct);
  container.BindListMember<StageMedia, ServiceStageMedia>();
  // The boss's picture comes from the picture catalogue.
  container.BindListMember<ThumbnailSource, ServiceThumbnailSource>();
  // The component is created on the root object, which owns it, and the container is only given
  // the finished instance. It therefore lives as long as that object does.
  container.BindInstance(GetGameObject().AddComponent<RoutineHost>());
  // The bus is set up last. It resolves the slot table from this container, so the host must have
  // bound that before any installer runs.
  GameSignalsInstaller::InstallBindings(container);
}

void GameInstaller::OnApplicationPause(bool paused) {
  // Looked up at each event, in this order.
  if (!_container) return;
  // A system that cannot be resolved comes back null and is skipped, so the remaining ones still
  // hear of the event. The same holds for each line below.
  if (auto* app = _container->TryResolve<AppSystem>()) app->OnApplicationPause(paused);
  if (auto* signIn = _container->TryResolve<SignInSystem>()) signIn->OnApplicationPause(paused);
  if (auto* stamina = _container->TryResolve<StaminaSystem>()) stamina->OnApplicationPause(paused);
  if (auto* subscription = _container->TryResolve<SubscriptionSystem>()) subscription->OnApplicationPause(paused);
  if (auto* analysis = _container->TryResolve<AnalysisSystem>()) analysis->OnAppPause(paused);
}

// Reaches fewer systems than a pause does: the subscription and analysis systems get no call here.
void GameInstaller::OnApplicationQuit() {
  // Looked up at each event, in this order.
  if (!_container) return;
  if (auto* app = _container->TryResolve<AppSystem>()) app->OnApplicationQuit();
  if (auto* signIn = _container->TryResolve<SignInSystem>()) signIn->OnApplicationQuit();
  if (auto* stamina = _container->TryResolve<StaminaSystem>()) stamina->OnApplicationQuit();
}

}  // namespace stelvane
