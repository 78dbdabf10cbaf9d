#include "battle/battle_components.hpp"

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "battle/composition/game_play_installer.hpp"
#include "battle/effects/effect.hpp"
#include "battle/effects/life_steal_effect.hpp"
#include "battle/effects/skeletal_vfx.hpp"
#include "battle/field/background_controller.hpp"
#include "battle/field/rolling_battlefield.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_pickup.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_installer.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "battle/stelvane/stelvane_installer.hpp"
#include "battle/stelvane/stelvane_move.hpp"
#include "battle/stelvane/stelvane_vizuv.hpp"
#include "engine/scene/component_registry.hpp"

namespace stelvane {

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
  registry.Register<AttackableTarget>("AttackableTarget");
  registry.Register<Attacker>("Attacker");
  registry.Register<Health>("Health");
  registry.Register<Effect>("Effect");
  registry.Register<SkeletalVFX>("SkeletalVFX");
  registry.Register<LifeStealEffect>("LifeStealEffect");
  registry.Register<BackgroundController>("BackgroundController");
  registry.Register<RollingBattlefield>("RollingBattlefield");
  registry.Register<Minion>("Minion");
  registry.Register<MinionPushHandler>("MinionPushHandler");
  registry.Register<MinionScaleHandler>("MinionScaleHandler");
  registry.Register<Quorath>("Quorath");
  registry.Register<QuorathInstaller>("QuorathInstaller");
  registry.Register<GamePlayInstaller>("GamePlayInstaller");
  registry.Register<MinionController>("MinionController");
  registry.Register<ItemController>("ItemController");
  registry.Register<ItemPickup>("ItemPickup");
  registry.Register<Stelvane>("Stelvane");
  registry.Register<StelvaneMove>("StelvaneMove");
  registry.Register<StelvaneVizuv>("StelvaneVizuv");
  registry.Register<StelvaneInstaller>("StelvaneInstaller");
}

}  // namespace stelvane
