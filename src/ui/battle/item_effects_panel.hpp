#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "ui/battle/battle_links.hpp"

namespace engine {
class SignalBus;
class Transform;
}  // namespace engine

namespace stelvane {

class SingleItemEffect;
class TemplateFactory;
struct ItemEffectActiveSignal;

/// The column of running items on the battle screen. Each item keeps one entry for the whole battle, shown
/// again when the item comes back; the two opposite speed items share one, which shows the later.
class ItemEffectsPanel final : public engine::Component {
 public:
  /// Shows `item`: in its own entry, the opposite speed item's, or a new one.
  void Show(const ItemEffectView& item);

  const std::vector<Ref<SingleItemEffect>>& Items() const { return _items; }

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemEffectActive(const ItemEffectActiveSignal& signal);
  /// The entry (or the entry still being made) that shows `id`; -1 for none.
  int FindSlot(std::int32_t id) const;
  void Made(std::size_t slot, engine::GameObject* instance);

  /// The entry's template address.
  std::string _itemTemplate;
  Ref<engine::Transform> _content;
  Injected<TemplateFactory> _templateFactory;
  Injected<engine::SignalBus> _signalBus;
  std::vector<Ref<SingleItemEffect>> _items;
  // What each entry shows; an entry whose template is still loading has only this.
  std::vector<ItemEffectView> _shown;
};

}  // namespace stelvane
