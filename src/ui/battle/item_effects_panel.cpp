/*
 * Shows item effects as they are signalled while the panel is enabled, reusing an entry when the
 * same effect comes again. _items and _shown run in parallel: a slot is reserved in both at once,
 * and its entry is filled in when the factory delivers the instance. Show only appends, so the
 * index a pending callback carries keeps its meaning.
 */
#include "ui/battle/item_effects_panel.hpp"

#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/template_factory.hpp"
#include "ui/battle/single_item_effect.hpp"

namespace stelvane {

namespace {
constexpr std::int32_t EnemySpeedDown = 5;
constexpr std::int32_t EnemySpeedUp = 7;

// Tested both ways round, so the two opposite effects replace each other: 7 arriving while 5 is
// shown takes over its slot.
bool SharesEntry(std::int32_t a, std::int32_t b) {
  return (a == EnemySpeedDown && b == EnemySpeedUp) || (a == EnemySpeedUp && b == EnemySpeedDown);
}
}  // namespace

void ItemEffectsPanel::Describe(engine::Fields& fields) {
  fields.Value("itemTemplate", _itemTemplate);
  fields.Object("content", _content);
}

void ItemEffectsPanel::OnEnable() {
  _signalBus->Subscribe<ItemEffectActiveSignal>(this, &ItemEffectsPanel::OnItemEffectActive);
}

void ItemEffectsPanel::OnDisable() {
  _signalBus->TryUnsubscribe<ItemEffectActiveSignal>(this, &ItemEffectsPanel::OnItemEffectActive);
  for (const auto& item : _items) {
    // A slot whose entry is still being made is null here.
    if (item) item->GetGameObject().SetActive(false);
  }
}

void ItemEffectsPanel::OnItemEffectActive(const ItemEffectActiveSignal& signal) {
  if (const auto item = battle_links::ItemOf(signal)) Show(*item);
}

int ItemEffectsPanel::FindSlot(std::int32_t id) const {
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    if (_shown[i].Id == id) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    if (SharesEntry(_shown[i].Id, id)) return static_cast<int>(i);
  }
  return -1;
}

void ItemEffectsPanel::Show(const ItemEffectView& item) {
  if (const int slot = FindSlot(item.Id); slot >= 0) {
    _shown[slot] = item;
    // Without an entry yet, updating _shown is enough, since Made reads the newest item from
    // there.
    if (_items[slot]) _items[slot]->Initialize(item);
    return;
  }
  const std::size_t slot = _items.size();
  _items.emplace_back();
  _shown.push_back(item);
  engine::GameObject* parent = _content ? &_content->GetGameObject() : &GetGameObject();
  Ref<ItemEffectsPanel> self(this);
  _templateFactory->Create(_itemTemplate, parent, [self, slot](engine::GameObject* instance) {
    if (ItemEffectsPanel* panel = self.Get()) panel->Made(slot, instance);
  });
}

void ItemEffectsPanel::Made(std::size_t slot, engine::GameObject* instance) {
  if (!instance || slot >= _items.size()) return;
  auto* entry = instance->GetComponent<SingleItemEffect>();
  if (!entry) return;
  // Stored before the enabled check, so that a later Show finds the hidden entry and reuses it.
  _items[slot] = entry;
  // The panel was closed while the entry was on its way: it waits hidden for the next item.
  if (!IsActiveAndEnabled()) {
    instance->SetActive(false);
    return;
  }
  entry->Initialize(_shown[slot]);
}

}  // namespace stelvane
