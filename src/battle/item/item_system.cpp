/*
 * Decides which item a drop gives and turns effect signals into calls on the Stelvane and the
 * minions. Drops and direct pickups go out to the item controller as a completed ItemInfo; effects
 * come in over the signal bus, where OnItemEffectActive applies an item and OnItemEffectInactive
 * undoes it. The handlers are subscribed only between Initialize and LateDispose. The controller,
 * the enemies, the Stelvane and the privileges are optional, and work for one that is absent is
 * skipped.
 */
#include "battle/item/item_system.hpp"

#include <stdexcept>
#include <vector>

#include "battle/enemy/enemy_system.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_effect_target.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/game_play_utils.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"

namespace stelvane {

// Takes the handlers off the bus before the object is gone; after an earlier LateDispose this does
// nothing.
ItemSystem::~ItemSystem() { LateDispose(); }

void ItemSystem::Initialize() {
  // A second subscription could apply each item twice.
  if (_subscribed) return;
  _signalBus->Subscribe<ItemEffectActiveSignal>(this, &ItemSystem::OnItemEffectActive);
  _signalBus->Subscribe<ItemEffectInactiveSignal>(this, &ItemSystem::OnItemEffectInactive);
  _subscribed = true;
}

void ItemSystem::LateDispose() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<ItemEffectActiveSignal>(this, &ItemSystem::OnItemEffectActive);
  _signalBus->TryUnsubscribe<ItemEffectInactiveSignal>(this, &ItemSystem::OnItemEffectInactive);
  _subscribed = false;
}

// The privilege shortens only the three debuffs, from 15 seconds to 10; with no privilege system
// they last the full 15. An id not listed here also gets 15.
float ItemSystem::GetItemDuration(std::int32_t itemId) const {
  switch (itemId) {
    case ItemConstant::EnemyScale:
    case ItemConstant::EnemySpeedUp:
    case ItemConstant::StelvaneSpeedDown:
      return _privilegeSystem && _privilegeSystem->HasPrivilege(PrivilegeType::ReduceDebuffDuration)
                 ? ReducedDebuffDuration
                 : DefaultDuration;
    case ItemConstant::Invincible:
      return InvincibleDuration;
    case ItemConstant::UltimateSkillCharge:
      return 0;
    default:
      return DefaultDuration;
  }
}

// Names the debuffs and takes any other id, even an unknown one, as a buff. The three ids are the
// same as the debuff cases in GetItemDuration, so a new debuff belongs in both places.
bool ItemSystem::IsBuffItem(std::int32_t itemId) const {
  return itemId != ItemConstant::EnemyScale && itemId != ItemConstant::EnemySpeedUp &&
         itemId != ItemConstant::StelvaneSpeedDown;
}

ItemInfo ItemSystem::MakeItemInfo(std::int32_t itemId) const {
  return {itemId, GetItemDuration(itemId), IsBuffItem(itemId)};
}

void ItemSystem::GenerateItem(std::span<const std::int32_t> itemIds, std::span<const int> weights, glm::vec3 position,
                              engine::Transform* target) {
  std::int32_t itemId = 0;
  try {
    const std::vector<std::int32_t> ids(itemIds.begin(), itemIds.end());
    itemId = GamePlayUtils::GetValueByWeight(weights, ids, *_random);
  } catch (const std::invalid_argument& error) {
    // A drop is a bonus of the kill: a bad list costs the drop, never the kill that asked for it.
    _log->Error("No item dropped, the drop list is unusable: {}", error.what());
    return;
  }
  if (_itemController) _itemController->GenerateItem(MakeItemInfo(itemId), position, target);
}

void ItemSystem::GenerateItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& weights,
                              glm::vec3 position, engine::Transform* target) {
  // The explicit spans pick the other overload; passing the vectors as they are would call this
  // one again without end.
  GenerateItem(std::span<const std::int32_t>(itemIds), std::span<const int>(weights), position, target);
}

void ItemSystem::PickUpItem(std::int32_t itemId) {
  if (_itemController) _itemController->PickUpItem(MakeItemInfo(itemId));
}

void ItemSystem::ResetState() {
  if (_itemController) _itemController->ResetState();
}

// Applies the item once per signal and keeps no record of what is active, so undoing it depends on
// a later inactive signal with the same id.
void ItemSystem::OnItemEffectActive(const ItemEffectActiveSignal& signal) {
  if (!signal.Item) return;
  ItemEffectTarget* stelvane = _stelvane.Get();
  EnemySystem* enemies = _enemySystem.Get();
  switch (signal.Item->Id) {
    case ItemConstant::PrimaryMagicUpgrade:
      if (stelvane) stelvane->AddPrimaryMagicPropertiesBuff();
      break;
    case ItemConstant::SecondaryMagicUpgrade:
      if (stelvane) stelvane->AddSecondaryMagicPropertiesBuff();
      break;
    case ItemConstant::DoubleDamage:
      if (stelvane) {
        stelvane->AddPrimaryMagicDamageBuff();
        stelvane->AddSecondaryMagicDamageBuff();
        stelvane->AddUltimateSkillDamageBuff();
      }
      break;
    case ItemConstant::ForceKnockBack:
      if (enemies) enemies->SetMinionsKnockBack(true);
      break;
    case ItemConstant::EnemySpeedDown:
      if (enemies) enemies->SpeedDownMinions();
      break;
    case ItemConstant::EnemyScale:
      if (enemies) enemies->IncreaseMinionsSize();
      break;
    case ItemConstant::EnemySpeedUp:
      if (enemies) enemies->SpeedUpMinions();
      break;
    case ItemConstant::StelvaneSpeedDown:
      if (stelvane) stelvane->SlowDownSpeed(StelvaneSlowMultiplier);
      break;
    case ItemConstant::Invincible:
      if (stelvane) stelvane->ActiveShield();
      break;
    // Acts once: its duration is 0 and OnItemEffectInactive has no case for it.
    case ItemConstant::UltimateSkillCharge:
      if (stelvane) stelvane->ChargeUltimateSkill(1);
      break;
    default:
      break;
  }
}

// Undoes by id alone what OnItemEffectActive did. An item with a duration needs a case in both, or
// its effect would outlast its time.
void ItemSystem::OnItemEffectInactive(const ItemEffectInactiveSignal& signal) {
  ItemEffectTarget* stelvane = _stelvane.Get();
  EnemySystem* enemies = _enemySystem.Get();
  switch (signal.ItemId) {
    case ItemConstant::PrimaryMagicUpgrade:
      if (stelvane) stelvane->RemovePrimaryMagicPropertiesBuff();
      break;
    case ItemConstant::SecondaryMagicUpgrade:
      if (stelvane) stelvane->RemoveSecondaryMagicPropertiesBuff();
      break;
    case ItemConstant::DoubleDamage:
      // This one item added three buffs, so all three come off together.
      if (stelvane) {
        stelvane->RemovePrimaryMagicDamageBuff();
        stelvane->RemoveSecondaryMagicDamageBuff();
        stelvane->RemoveUltimateSkillDamageBuff();
      }
      break;
    case ItemConstant::ForceKnockBack:
      if (enemies) enemies->SetMinionsKnockBack(false);
      break;
    case ItemConstant::EnemySpeedDown:
    // Both speed items end through the same reset, which takes no direction.
    case ItemConstant::EnemySpeedUp:
      if (enemies) enemies->ResetMinionsSpeed();
      break;
    case ItemConstant::EnemyScale:
      if (enemies) enemies->ResetMinionsSize();
      break;
    case ItemConstant::StelvaneSpeedDown:
      if (stelvane) stelvane->ResetSpeed();
      break;
    case ItemConstant::Invincible:
      if (stelvane) stelvane->InactiveShield();
      break;
    default:
      break;
  }
}

}  // namespace stelvane
