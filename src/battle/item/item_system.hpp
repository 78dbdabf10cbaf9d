#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "battle/item/item_info.hpp"
#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Log;
class Random;
class SignalBus;
class Transform;
}  // namespace engine

namespace stelvane {

class EnemySystem;
class ItemController;
class ItemEffectTarget;
class PrivilegeSystem;
struct ItemEffectActiveSignal;
struct ItemEffectInactiveSignal;

/// The battle's items as rules: which item a kill drops, how long each lasts, whether it helps the player,
/// and what each one does to the Stelvane or to the minions when it takes effect and when its time is up.
/// The item controller keeps the pickups and the timers.
class ItemSystem final : public engine::Initializable, public engine::LateDisposable {
 public:
  static constexpr float DefaultDuration = 15;
  static constexpr float ReducedDebuffDuration = 10;
  static constexpr float InvincibleDuration = 5;
  /// The Stelvane's speed while the slowing item lasts.
  static constexpr float StelvaneSlowMultiplier = 0.5f;

  ~ItemSystem() override;
  void Initialize() override;
  void LateDispose() override;

  /// Drops one of `itemIds`, drawn by `weights`, at `position`; a buff flies to `target` when there is one.
  /// Lists that cannot give an item (empty, of different lengths, no positive weight) are logged and drop
  /// nothing.
  void GenerateItem(std::span<const std::int32_t> itemIds, std::span<const int> weights, glm::vec3 position,
                    engine::Transform* target);
  void GenerateItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& weights,
                    glm::vec3 position, engine::Transform* target);
  /// Puts an item into effect at once, with no pickup.
  void PickUpItem(std::int32_t itemId);
  float GetItemDuration(std::int32_t itemId) const;
  bool IsBuffItem(std::int32_t itemId) const;
  ItemInfo MakeItemInfo(std::int32_t itemId) const;
  /// The battle is left: running effects and pickups are dropped without being undone.
  void ResetState();

 private:
  void OnItemEffectActive(const ItemEffectActiveSignal& signal);
  void OnItemEffectInactive(const ItemEffectInactiveSignal& signal);

  Injected<EnemySystem> _enemySystem{kOptional};
  Injected<engine::SignalBus> _signalBus;
  Injected<ItemController> _itemController{kOptional};
  Injected<PrivilegeSystem> _privilegeSystem{kOptional};
  Injected<ItemEffectTarget> _stelvane{kOptional};
  Injected<engine::Random> _random;
  Injected<engine::Log> _log;
  bool _subscribed = false;
};

}  // namespace stelvane
