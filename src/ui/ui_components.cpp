/*
 * Fills a component registry with the interface's types, each under the string by which templates
 * name it. UIInstaller calls it while installing bindings, if its container can resolve a
 * registry. One test at the top decides for the whole list, and the codex types are added through
 * a function of their own from within it. Each type is a template argument here, which is why the
 * list of includes is as long as the list of calls. A new component needs both its header and its
 * line.
 */
#include "ui/ui_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/auto_rotation.hpp"
#include "ui/battle/game_play_screen.hpp"
#include "ui/battle/game_quit_screen.hpp"
#include "ui/battle/item_effects_panel.hpp"
#include "ui/battle/quorath_dialog.hpp"
#include "ui/battle/quorath_hit_screen.hpp"
#include "ui/battle/revive_screen.hpp"
#include "ui/battle/single_item_effect.hpp"
#include "ui/battle/ultimate_skill_button.hpp"
#include "ui/codex/codex_components.hpp"
#include "ui/common_notice.hpp"
#include "ui/countdown_timer.hpp"
#include "ui/currency_board.hpp"
#include "ui/currency_float_effect.hpp"
#include "ui/custom_scroll_panel.hpp"
#include "ui/download/downloaded_failed_screen.hpp"
#include "ui/download/downloading_screen.hpp"
#include "ui/flexible_grid_layout.hpp"
#include "ui/home/daily_task_button.hpp"
#include "ui/home/home_panel.hpp"
#include "ui/home/home_view_tab.hpp"
#include "ui/home/magic_pack_button.hpp"
#include "ui/home/main_screen.hpp"
#include "ui/home/shop_button.hpp"
#include "ui/home/sign_in_button.hpp"
#include "ui/home/stamina_point_board.hpp"
#include "ui/home/subscription_button.hpp"
#include "ui/home/training_button.hpp"
#include "ui/image_flicker.hpp"
#include "ui/image_screen_adapter.hpp"
#include "ui/loading_screen.hpp"
#include "ui/locale_text.hpp"
#include "ui/locale_text_font.hpp"
#include "ui/magic/magic_equipped_item.hpp"
#include "ui/magic/magic_item.hpp"
#include "ui/magic/magic_panel.hpp"
#include "ui/magic/magic_property_item.hpp"
#include "ui/magic/magic_upgrade_screen.hpp"
#include "ui/pack/magic_pack_screen.hpp"
#include "ui/preview/magic_show.hpp"
#include "ui/preview/magic_show_frost_area.hpp"
#include "ui/preview/magic_show_frost_area_vizuv.hpp"
#include "ui/preview/magic_show_laser_beam.hpp"
#include "ui/preview/magic_show_laser_beam_vizuv.hpp"
#include "ui/quorath_view.hpp"
#include "ui/red_point.hpp"
#include "ui/result/game_lose_screen.hpp"
#include "ui/result/game_won_screen.hpp"
#include "ui/result/review_screen.hpp"
#include "ui/result/scoreboard.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/reward/reward_item.hpp"
#include "ui/reward/reward_panel.hpp"
#include "ui/reward/reward_received_view.hpp"
#include "ui/reward/sign_in_item.hpp"
#include "ui/reward/sign_in_screen.hpp"
#include "ui/scale_pulse_effect.hpp"
#include "ui/shop/bundle_shop_item.hpp"
#include "ui/shop/default_shop_item.hpp"
#include "ui/shop/end_shop_item.hpp"
#include "ui/shop/free_shop_item.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/shop/purchased_failed_screen.hpp"
#include "ui/shop/shop_screen.hpp"
#include "ui/shop/speech_bubble.hpp"
#include "ui/sprite_adapter.hpp"
#include "ui/subscription/subscription_panel.hpp"
#include "ui/subscription/subscription_screen.hpp"
#include "ui/subscription/vip_offer_screen.hpp"
#include "ui/training/training_end_screen.hpp"
#include "ui/training/training_screen.hpp"
#include "ui/tutorial/tutorial_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_canvas_layer_order.hpp"
#include "ui/ui_layer_order.hpp"
#include "ui/ui_renderer_layer_order.hpp"
#include "ui/up_down_animation.hpp"
#include "ui/version_text.hpp"
#include "ui/video_play_screen.hpp"

namespace stelvane {

void RegisterUIComponents(engine::ComponentRegistry& registry) {
  // UIButton stands for the whole set. When two containers share a registry, the first call
  // registers everything, and the second finds UIButton and returns, which skips the codex types
  // as well. The test works only while this name is the same string as the one registered below.
  if (registry.Find("UIButton")) return;  // one registry may serve more than one container
  // The compiler checks the type but not the string, so a misspelt name builds and then fails to
  // match the templates that use the right one. Renaming a class here means keeping the old string
  // or changing the templates with it.
  registry.Register<UIButton>("UIButton");
  registry.Register<LocaleText>("LocaleText");
  // A separate component from LocaleText with a name of its own; a template that needs both has to
  // name both.
  registry.Register<LocaleTextFont>("LocaleTextFont");
  registry.Register<CountdownTimer>("CountdownTimer");
  registry.Register<RedPoint>("RedPoint");
  registry.Register<CurrencyBoard>("CurrencyBoard");
  registry.Register<CurrencyFloatEffect>("CurrencyFloatEffect");
  registry.Register<CommonNotice>("CommonNotice");
  // This type and UIRendererLayerOrder implement ILayerOrderSettable and work out their order from
  // a base read in Awake, so setting the same tier twice gives the same result.
  registry.Register<UICanvasLayerOrder>("UICanvasLayerOrder");
  registry.Register<UIRendererLayerOrder>("UIRendererLayerOrder");
  // Despite the similar name, this one does not implement ILayerOrderSettable. Code that looks for
  // that interface passes it by, and its SetLayerOrder adds to the current orders. Swapping it
  // with one of the two above in a template changes behaviour.
  registry.Register<UILayerOrder>("UILayerOrder");
  registry.Register<LoadingScreen>("LoadingScreen");
  registry.Register<QuorathView>("QuorathView");
  registry.Register<VideoPlayScreen>("VideoPlayScreen");
  registry.Register<SpriteAdapter>("SpriteAdapter");
  registry.Register<AutoRotation>("AutoRotation");
  registry.Register<ScalePulseEffect>("ScalePulseEffect");
  registry.Register<UpDownAnimation>("UpDownAnimation");
  registry.Register<ImageFlicker>("ImageFlicker");
  registry.Register<ImageScreenAdapter>("ImageScreenAdapter");
  registry.Register<VersionText>("VersionText");
  registry.Register<CustomScrollPanel>("CustomScrollPanel");
  registry.Register<FlexibleGridLayout>("FlexibleGridLayout");
  // Rewards, sign-in, downloads and the tutorial overlay.
  registry.Register<RewardGetterScreen>("RewardGetterScreen");
  // The parts of a screen get entries of their own, since each call adds one type under one name.
  registry.Register<RewardPanel>("RewardPanel");
  registry.Register<RewardItem>("RewardItem");
  registry.Register<RewardReceivedView>("RewardReceivedView");
  registry.Register<SignInScreen>("SignInScreen");
  // The two sign-in items are distinct types with distinct names, so a template picks the kind of
  // item by the name it uses.
  registry.Register<SignInDefaultItem>("SignInDefaultItem");
  registry.Register<SignInMagicItem>("SignInMagicItem");
  registry.Register<DownloadingScreen>("DownloadingScreen");
  registry.Register<DownloadedFailedScreen>("DownloadedFailedScreen");
  // The string equals TutorialScreen::ScreenName but is written out separately, so a rename has to
  // touch both places.
  registry.Register<TutorialScreen>("TutorialScreen");
  // Home and the spell screens.
  registry.Register<MagicPropertyItem>("MagicPropertyItem");
  registry.Register<MagicUpgradeScreen>("MagicUpgradeScreen");
  registry.Register<MagicPanel>("MagicPanel");
  registry.Register<MagicItem>("MagicItem");
  registry.Register<MagicEquippedItem>("MagicEquippedItem");
  registry.Register<MainScreen>("MainScreen");
  registry.Register<HomePanel>("HomePanel");
  registry.Register<HomeViewTab>("HomeViewTab");
  registry.Register<StaminaPointBoard>("StaminaPointBoard");
  registry.Register<DailyTaskButton>("DailyTaskButton");
  registry.Register<MagicPackButton>("MagicPackButton");
  registry.Register<ShopButton>("ShopButton");
  registry.Register<SignInButton>("SignInButton");
  registry.Register<SubscriptionButton>("SubscriptionButton");
  registry.Register<TrainingButton>("TrainingButton");
  registry.Register<MagicShow>("MagicShow");
  // The next four names differ in just a word or a suffix. Swapping a type and a string between
  // them would still compile, so compare both halves of the line when editing.
  registry.Register<MagicShowFrostArea>("MagicShowFrostArea");
  registry.Register<MagicShowFrostAreaVizuv>("MagicShowFrostAreaVizuv");
  registry.Register<MagicShowLaserBeam>("MagicShowLaserBeam");
  registry.Register<MagicShowLaserBeamVizuv>("MagicShowLaserBeamVizuv");
  // The battle's screens and dialogs.
  registry.Register<GameQuitScreen>("GameQuitScreen");
  // The groups are for the reader: no call here refers to another entry, so their order carries no
  // meaning beyond UIButton being the marker for the test at the top.
  registry.Register<ReviveScreen>("ReviveScreen");
  registry.Register<QuorathDialog>("QuorathDialog");
  registry.Register<QuorathHitScreen>("QuorathHitScreen");
  registry.Register<GamePlayScreen>("GamePlayScreen");
  registry.Register<UltimateSkillButton>("UltimateSkillButton");
  registry.Register<ItemEffectsPanel>("ItemEffectsPanel");
  registry.Register<SingleItemEffect>("SingleItemEffect");
  registry.Register<GameWonScreen>("GameWonScreen");
  registry.Register<GameLoseScreen>("GameLoseScreen");
  registry.Register<Scoreboard>("Scoreboard");
  registry.Register<ReviewScreen>("ReviewScreen");
  // The codex.
  RegisterCodexComponents(registry);
  // The shop, the pack and the subscriptions.
  registry.Register<ShopScreen>("ShopScreen");
  registry.Register<FreeShopItem>("FreeShopItem");
  registry.Register<DefaultShopItem>("DefaultShopItem");
  // The Sub types stand beside DefaultShopItem and BundleShopItem as entries of their own;
  // registering one of a pair does not bring in the other.
  registry.Register<DefaultSubShopItem>("DefaultSubShopItem");
  registry.Register<BundleShopItem>("BundleShopItem");
  registry.Register<BundleSubShopItem>("BundleSubShopItem");
  registry.Register<EndShopItem>("EndShopItem");
  registry.Register<PurchaseShopItem>("PurchaseShopItem");
  registry.Register<PurchasedFailedScreen>("PurchasedFailedScreen");
  registry.Register<SpeechBubble>("SpeechBubble");
  registry.Register<MagicPackScreen>("MagicPackScreen");
  registry.Register<SubscriptionScreen>("SubscriptionScreen");
  registry.Register<SubscriptionPanel>("SubscriptionPanel");
  // This and BattleVIPScreen have no header of their own name in the include list, so look for the
  // type by its class name rather than by a file name.
  registry.Register<ResourceVIPScreen>("ResourceVIPScreen");
  registry.Register<BattleVIPScreen>("BattleVIPScreen");
  // Training.
  registry.Register<TrainingScreen>("TrainingScreen");
  // A component added after this line is covered by the same early return, so it too is registered
  // once per registry.
  registry.Register<TrainingEndScreen>("TrainingEndScreen");
}

}  // namespace stelvane
