/*
 * Draws one running item and counts its time down. Initialize fills the entry and starts the time,
 * Update drains the ring and hides the object at zero, and a later Initialize brings the same
 * entry back.
 */
#include "ui/battle/single_item_effect.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"

namespace stelvane {

void SingleItemEffect::Describe(engine::Fields& fields) {
  fields.Object("icon", _icon);
  fields.Object("itemName", _itemName);
  fields.Object("countDownImg", _countDownImg);
}

std::optional<engine::Color> SingleItemEffect::ColorOf(std::int32_t itemId) {
  switch (itemId) {
    case 1:
    case 2:
    case 4:
    case 5:
      return engine::Color{0, 1, 0, 1};
    case 3:
      return engine::Color{0, 0.9647059f, 1, 1};
    case 6:
    case 7:
    case 8:
      return engine::Color{1, 0, 0, 1};
    case 9:
    case 10:
      return engine::Color{0.9882353f, 1, 0, 1};
    default:
      return std::nullopt;
  }
}

void SingleItemEffect::Initialize(const ItemEffectView& itemInfo) {
  _itemInfo = itemInfo;
  // The picture library behind the interface loads it; an entry shown again for its own item keeps its icon.
  if (_icon) {
    std::string address = engine::Format("Item/buff_{0}.png", itemInfo.Id);
    // Setting the address only when it differs spares a reload of the same picture.
    if (_icon->SpriteAddress() != address) _icon->SetSpriteAddress(std::move(address));
  }
  if (_itemName) _itemName->SetText(_localizationSystem->GetText(engine::Format("Item/Item_{0}", itemInfo.Id)));
  if (_countDownImg) {
    // An id without a colour leaves the ring as it is, so a reused entry keeps its last colour.
    if (const auto color = ColorOf(itemInfo.Id)) _countDownImg->SetColor(*color);
    _countDownImg->SetFillAmount(1);
  }
  _interval = itemInfo.Duration;
  GetGameObject().SetActive(true);
  _isActive = true;
}

void SingleItemEffect::Update() {
  if (!_isActive) return;
  _interval -= _clock->DeltaTime();
  if (_interval <= 0) {
    _isActive = false;
    GetGameObject().SetActive(false);
    return;
  }
  // With a duration of 8 and 2 seconds left the ring is at 0.25. The check avoids dividing by
  // zero.
  if (_countDownImg && _itemInfo.Duration > 0) _countDownImg->SetFillAmount(_interval / _itemInfo.Duration);
}

// Hiding the object from outside ends the countdown too; showing it again does not resume it, only
// Initialize does.
void SingleItemEffect::OnDisable() { _isActive = false; }

}  // namespace stelvane
