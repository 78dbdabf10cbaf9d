#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "ui/battle/battle_links.hpp"

namespace engine {
class FrameClock;
class Image;
class Label;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;

/// One running item on the battle screen: its icon and name, and a ring in the item's colour that drains
/// over its time in game time, so a pause holds it. It hides itself when the time is up.
class SingleItemEffect final : public engine::Component {
 public:
  /// The ring's colour for an item, or none where the template's stays.
  static std::optional<engine::Color> ColorOf(std::int32_t itemId);

  /// Shows the item and starts its countdown afresh; a repeated item restarts rather than adds up.
  void Initialize(const ItemEffectView& itemInfo);

  std::int32_t ItemId() const { return _itemInfo.Id; }
  bool IsActive() const { return _isActive; }
  float Interval() const { return _interval; }

  void Describe(engine::Fields& fields) override;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  Ref<engine::Image> _icon;
  Ref<engine::Label> _itemName;
  Ref<engine::Image> _countDownImg;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::FrameClock> _clock;
  float _interval = 0;
  bool _isActive = false;
  ItemEffectView _itemInfo;
};

}  // namespace stelvane
