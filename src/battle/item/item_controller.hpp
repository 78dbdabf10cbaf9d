#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "battle/item/active_item_effect.hpp"
#include "battle/item/item_info.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class SignalBus;
class Transform;
}  // namespace engine

namespace stelvane {

class ItemPickup;
class TemplateFactory;
struct ItemEffectActiveSignal;

/// The battlefield's side of the items: it makes the falling pickups and keeps one timer per running
/// effect in game time, telling when each runs out. Speeding the minions up and slowing them down share
/// one timer, so the later of the two replaces the earlier.
class ItemController final : public engine::Component {
 public:
  static constexpr const char* PickupTemplate = "ItemPickup";

  ItemController();
  ~ItemController() override;

  /// A pickup of `info` at `position`, made on a later frame unless its template is at hand.
  void GenerateItem(const ItemInfo& info, glm::vec3 position, engine::Transform* target);
  /// Puts an item into effect now.
  void PickUpItem(const ItemInfo& info);
  /// Drops every running effect without telling anyone and destroys the pickups of this battle.
  void ResetState();

  const std::vector<ActiveItemEffect>& ActiveEffects() const { return _activeEffects; }
  /// The pickups of this battle that still exist.
  std::vector<ItemPickup*> Pickups() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnItemEffectActive(const ItemEffectActiveSignal& signal);

  Injected<TemplateFactory> _templateFactory;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::FrameClock> _clock;
  std::vector<Ref<ItemPickup>> _items;
  std::vector<ActiveItemEffect> _activeEffects;
  /// Counts the battles left, so that a pickup still loading for one of them is not kept.
  std::shared_ptr<int> _battle = std::make_shared<int>(0);
};

}  // namespace stelvane
