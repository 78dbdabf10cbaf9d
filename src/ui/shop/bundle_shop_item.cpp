/*
 * Fills a bundle's card from the first row of its group and hands the purchase to the
 * PurchaseShopItem on the same game object. Each slot asks for its picture through a callback,
 * which may find the slot gone or refilled. The way back from a purchase is OnCompleted, set in
 * Awake, which takes a one-time bundle off the list.
 */
#include "ui/shop/bundle_shop_item.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/reward_system.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_system.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/sprite_adapter.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void BundleSubShopItem::Describe(engine::Fields& fields) {
  fields.Object("icon", _icon);
  fields.Object("iconAdapter", _iconAdapter);
  fields.Object("count", _count);
}

void BundleSubShopItem::Initialize(ItemType itemType, std::int32_t amount) {
  // Numbers the fills so that a late picture cannot replace a newer one: if the slot is filled
  // again before request 1 answers, _iconRequest is 2 and the first answer is dropped.
  const int request = ++_iconRequest;
  Ref<BundleSubShopItem> self(this);
  auto show = [self, request](std::shared_ptr<const engine::Sprite> sprite) {
    if (!self || self->_iconRequest != request || !sprite || !self->_icon) return;
    // The image gets a bare pointer, so the slot holds a share of the sprite for as long as it is
    // displayed.
    self->_sprite = std::move(sprite);
    self->_icon->SetSprite(self->_sprite.get());
    if (self->_iconAdapter) self->_iconAdapter->AdjustScale();
  };
  const RewardType rewardType = RewardTypeOf(itemType);
  // A spell's count is its id: it shows the spell's own icon and no amount.
  if (rewardType == RewardType::Magic) {
    _rewardSystem->LoadRewardItemIcon({rewardType, static_cast<double>(amount)}, std::move(show));
  } else {
    _shopSystem->LoadItemIcon(itemType, 0, std::move(show));
  }
  if (_count) {
    _count->GetGameObject().SetActive(rewardType != RewardType::Magic);
    _count->SetText(BigNumberUtils::FormatNumber(amount));
  }
}

void BundleShopItem::Describe(engine::Fields& fields) {
  fields.Object("buyButton", _buyButton);
  fields.Object("bundleName", _bundleName);
  fields.Object("txtPrice", _txtPrice);
  fields.Objects("subItems", _subItems);
  fields.Object("canPurchaseMultiplyMark", _canPurchaseMultiplyMark);
}

void BundleShopItem::Awake() {
  auto* purchase = GetGameObject().GetComponent<PurchaseShopItem>();
  if (purchase) {
    purchase->OnCompleted = [this](const std::vector<RewardInfo>& rewards) { OnPurchaseCompleted(rewards); };
  }
  if (_buyButton) {
    _buyButton->AddClickListener([this] {
      // The row is read at the tap, so a card filled again buys what it shows now; a null row
      // makes Buy return at once.
      if (auto* buyer = GetGameObject().GetComponent<PurchaseShopItem>()) buyer->Buy(_row);
    });
  }
}

void BundleShopItem::Initialize(const Rows& rows, int layerOrder) {
  // An empty group gives a null row, which hides every slot below.
  _row = rows.empty() ? nullptr : rows.front();
  if (_row) {
    if (_bundleName) _bundleName->SetText(_localizationSystem->GetText(_row->ItemName));
    if (_txtPrice) _txtPrice->SetText(_row->ProductInfo ? _row->ProductInfo->LocalizedPriceStr : "");
    // The mark appears when the flag is false, that is, on a bundle that can be bought only once.
    if (_canPurchaseMultiplyMark) _canPurchaseMultiplyMark->SetActive(!_row->CanPurchaseMultiply);
  }
  // The bake keeps a bundle's items to its card's slots; a slot without an item stays empty rather than
  // reading past the row.
  for (std::size_t i = 0; i < _subItems.size(); ++i) {
    BundleSubShopItem* slot = _subItems[i].Get();
    if (!slot) continue;
    // Both lists are checked because their lengths may differ: three types with two counts fill
    // slots 0 and 1 and hide slot 2.
    const bool filled = _row && i < _row->ItemType.size() && i < _row->ItemCount.size();
    slot->GetGameObject().SetActive(filled);
    if (filled) slot->Initialize(_row->ItemType[i], _row->ItemCount[i]);
  }
  ApplyLayerOrder(layerOrder);
}

void BundleShopItem::OnPurchaseCompleted(const std::vector<RewardInfo>& rewards) {
  (void)rewards;
  // Reached from the reward screen's callback rather than from the store's answer, so the card
  // stays in place until then. A bundle that can be bought again is left visible.
  if (_row && !_row->CanPurchaseMultiply) GetGameObject().SetActive(false);
}

}  // namespace stelvane
