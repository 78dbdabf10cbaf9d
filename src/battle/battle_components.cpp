/*
 * Ties the component classes that battle templates use to the text they are named by, so that a
 * template can ask for one without the code that builds it knowing the class. The text belongs to
 * the content: a class can be renamed in code while its string stays, but a changed string no
 * longer matches the templates that use it. A new component that templates should name needs a
 * line here.
 */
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
#include "battle/minion/behaviours/absorb_on_contact.hpp"
#include "battle/minion/behaviours/death_explosion.hpp"
#include "battle/minion/behaviours/death_split.hpp"
#include "battle/minion/behaviours/grow_on_hit.hpp"
#include "battle/minion/behaviours/invincibility.hpp"
#include "battle/minion/behaviours/life_steal.hpp"
#include "battle/minion/behaviours/minion_absorbed_handler.hpp"
#include "battle/minion/behaviours/minion_collision.hpp"
#include "battle/minion/behaviours/minion_healer.hpp"
#include "battle/minion/behaviours/minion_split.hpp"
#include "battle/minion/behaviours/player_evasion.hpp"
#include "battle/minion/behaviours/player_seeker.hpp"
#include "battle/minion/behaviours/player_slowdown.hpp"
#include "battle/minion/behaviours/size_fluctuation.hpp"
#include "battle/minion/behaviours/spawn_speed_boost.hpp"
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
  // Attacker looks this up on the object it touches, and Health subscribes to it on its own
  // object, so a unit that should lose hit points needs both on the same object.
  registry.Register<AttackableTarget>("AttackableTarget");
  // Its group starts as None, which the contact rule turns down, so it hits nothing until a
  // template or its owner gives it a side.
  registry.Register<Attacker>("Attacker");
  // Takes no maximum from the template: hits change nothing until Initialize has been called.
  registry.Register<Health>("Health");
  // EffectPool looks for this on the root of each instance it hands out and throws when it is
  // absent, so an effect template must carry it there.
  registry.Register<Effect>("Effect");
  registry.Register<SkeletalVFX>("SkeletalVFX");
  registry.Register<LifeStealEffect>("LifeStealEffect");
  registry.Register<BackgroundController>("BackgroundController");
  registry.Register<RollingBattlefield>("RollingBattlefield");
  registry.Register<Minion>("Minion");
  registry.Register<MinionPushHandler>("MinionPushHandler");
  registry.Register<MinionScaleHandler>("MinionScaleHandler");
  // The minion kinds' behaviours.
  registry.Register<AbsorbOnContact>("AbsorbOnContact");
  registry.Register<DeathExplosion>("DeathExplosion");
  registry.Register<DeathSplit>("DeathSplit");
  registry.Register<GrowOnHit>("GrowOnHit");
  registry.Register<Invincibility>("Invincibility");
  registry.Register<LifeSteal>("LifeSteal");
  registry.Register<MinionAbsorbedHandler>("MinionAbsorbedHandler");
  registry.Register<MinionCollision>("MinionCollision");
  registry.Register<MinionHealer>("MinionHealer");
  registry.Register<MinionSplit>("MinionSplit");
  registry.Register<PlayerEvasion>("PlayerEvasion");
  registry.Register<PlayerSeeker>("PlayerSeeker");
  registry.Register<PlayerSlowdown>("PlayerSlowdown");
  registry.Register<SizeFluctuation>("SizeFluctuation");
  registry.Register<SpawnSpeedBoost>("SpawnSpeedBoost");
  registry.Register<Quorath>("Quorath");
  registry.Register<QuorathInstaller>("QuorathInstaller");
  // Has to be known before GamePlayScene::Compose builds the battlefield template. The fallback
  // there adds the installer by type and does without the name.
  registry.Register<GamePlayInstaller>("GamePlayInstaller");
  // The installer binds this controller, also as MinionWaves, only when the battlefield template
  // refers to one; the item controller below is optional in the same way.
  registry.Register<MinionController>("MinionController");
  registry.Register<ItemController>("ItemController");
  registry.Register<ItemPickup>("ItemPickup");
  registry.Register<Stelvane>("Stelvane");
  registry.Register<StelvaneMove>("StelvaneMove");
  registry.Register<StelvaneVizuv>("StelvaneVizuv");
  registry.Register<StelvaneInstaller>("StelvaneInstaller");
}

}  // namespace stelvane
