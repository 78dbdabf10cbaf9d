/*
 * Creates item pickups and times the effects that items start. PickUpItem only fires the
 * activation signal; the controller hears it like any other listener, and OnItemEffectActive
 * starts or renews the timer. Update runs the timers down and announces each one that ends.
 * Pickups arrive through a callback, so a shared battle counter decides whether a late one is
 * kept.
 */
#include "battle/item/item_controller.hpp"

#include <string>

#include "battle/item/item_pickup.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/template_factory.hpp"

namespace stelvane {

namespace {
constexpr std::int32_t kSpeedDown = ItemConstant::EnemySpeedDown;
constexpr std::int32_t kSpeedUp = ItemConstant::EnemySpeedUp;
}  // namespace

ItemController::ItemController() = default;
ItemController::~ItemController() = default;

void ItemController::OnEnable() {
  _signalBus->Subscribe<ItemEffectActiveSignal>(this, &ItemController::OnItemEffectActive);
}

void ItemController::OnDisable() {
  _signalBus->TryUnsubscribe<ItemEffectActiveSignal>(this, &ItemController::OnItemEffectActive);
}

void ItemController::GenerateItem(const ItemInfo& info, glm::vec3 position, engine::Transform* target) {
  const std::string address = engine::Format(Constant::GamePlayTemplateAssetPath, PickupTemplate);
  // The weak pointer shows whether the controller still exists when the template arrives, so the
  // callback checks it before touching any member.
  std::weak_ptr<int> battle = _battle;
  const int expected = *_battle;
  Ref<engine::Transform> targetRef(target);
  const bool hasTarget = target != nullptr;
  _templateFactory->Create(
      address, &GetGameObject(),
      [this, battle, expected, info, position, targetRef, hasTarget](engine::GameObject* instance) {
        if (!instance) return;
        const auto alive = battle.lock();
        ItemPickup* pickup = instance->GetComponent<ItemPickup>();
        // A pickup requested at count 2 that arrives after ResetState made it 3 is destroyed here,
        // since it never entered _items and no later reset would find it.
        if (!alive || *alive != expected || !pickup) {
          instance->GetScene().Destroy(instance);
          return;
        }
        // A target that died while the pickup loaded leaves it falling like any other.
        pickup->Initialize(info, position, hasTarget ? targetRef.Get() : nullptr);
        _items.emplace_back(pickup);
      });
}

void ItemController::PickUpItem(const ItemInfo& info) {
  // The signal carries a pointer, so a local copy keeps the item valid for the handlers even if
  // one of them destroys whatever info refers to.
  const ItemInfo copy = info;
  _signalBus->Fire(ItemEffectActiveSignal{&copy});
}

void ItemController::ResetState() {
  ++*_battle;
  _activeEffects.clear();
  for (const Ref<ItemPickup>& item : _items) {
    if (ItemPickup* pickup = item.Get()) pickup->GetGameObject().GetScene().Destroy(&pickup->GetGameObject());
  }
  _items.clear();
}

std::vector<ItemPickup*> ItemController::Pickups() const {
  std::vector<ItemPickup*> pickups;
  for (const Ref<ItemPickup>& item : _items) {
    ItemPickup* pickup = item.Get();
    // An object can be marked for destruction and still be reachable, so both checks are needed.
    if (pickup && !pickup->GetGameObject().DestroyRequested()) pickups.push_back(pickup);
  }
  return pickups;
}

void ItemController::OnItemEffectActive(const ItemEffectActiveSignal& signal) {
  if (!signal.Item) return;
  const ItemInfo& info = *signal.Item;
  for (ActiveItemEffect& effect : _activeEffects) {
    const bool same = effect.ItemId == info.Id;
    const bool sharedSpeed =
        (info.Id == kSpeedDown && effect.ItemId == kSpeedUp) || (info.Id == kSpeedUp && effect.ItemId == kSpeedDown);
    if (!same && !sharedSpeed) continue;
    // With 3 seconds of slowing left, a 10-second speed-up takes over the entry and runs 10
    // seconds, not 13. No inactive signal is fired for the replaced effect.
    effect.ItemId = info.Id;
    // An item without a duration leaves the remaining time as it is, and with no matching entry it
    // gets no timer at all.
    if (info.Duration > 0) effect.RemainingTime = info.Duration;
    return;
  }
  if (info.Duration > 0) _activeEffects.push_back({info.Id, info.Duration});
}

void ItemController::Update() {
  const float dt = static_cast<float>(_clock->DeltaTime());
  // Runs backwards so that erasing an entry shifts only those already visited. An effect added by
  // a handler lands at the end and loses no time in this pass.
  for (std::size_t i = _activeEffects.size(); i-- > 0;) {
    if (i >= _activeEffects.size()) continue;  // a handler below dropped effects meanwhile
    _activeEffects[i].RemainingTime -= dt;
    if (_activeEffects[i].RemainingTime > 0) continue;
    const std::int32_t itemId = _activeEffects[i].ItemId;
    // Out of the list before anyone hears of it, so a handler that renews the item starts a fresh timer.
    _activeEffects.erase(_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
    _signalBus->Fire(ItemEffectInactiveSignal{itemId});
  }
}

}  // namespace stelvane
