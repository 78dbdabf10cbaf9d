/*
 * Creates a cell per row at the first Initialize and only refreshes those cells afterwards. A cell
 * shows its count, price and picture, and a tap passes its row to the PurchaseShopItem on the
 * cell's own object. The row bought is the one UpdateState stored last, so refreshing a cell also
 * changes what it sells.
 */
#include "ui/shop/default_shop_item.hpp"

#include <fmt/format.h>

#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_system.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/sprite_adapter.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void DefaultSubShopItem::Describe(engine::Fields& fields) {
  fields.Object("buyButton", _buyButton);
  fields.Object("icon", _icon);
  fields.Object("iconAdapter", _iconAdapter);
  fields.Object("txtCount", _txtCount);
  fields.Object("txtPrice", _txtPrice);
}

void DefaultSubShopItem::Awake() {
  if (auto* own = GetGameObject().GetComponent<UIButton>()) own->AddClickListener([this] { Buy(); });
  // The field may point at the cell's own button; a second listener there would make one tap call
  // Buy twice.
  if (_buyButton && _buyButton.Get() != GetGameObject().GetComponent<UIButton>()) {
    _buyButton->AddClickListener([this] { Buy(); });
  }
}

void DefaultSubShopItem::Initialize(const std::shared_ptr<ShopItemInfo>& row, int layerOrder) {
  (void)layerOrder;
  // Comes before the null test, so a null row also clears the stored row and the price.
  UpdateState(row);
  if (!row) return;
  // A row with no items is refused by the bake; here it shows a count of 0 and no picture.
  const std::int32_t count = row->ItemCount.empty() ? 0 : row->ItemCount[0];
  if (_txtCount) _txtCount->SetText(fmt::format("{}", count));
  if (row->ItemType.empty()) return;
  // A later fill raises the number, and a picture still on its way for the earlier row is then
  // ignored.
  const int request = ++_iconRequest;
  Ref<DefaultSubShopItem> self(this);
  _shopSystem->LoadItemIcon(row->ItemType[0], count, [self, request](std::shared_ptr<const engine::Sprite> sprite) {
    if (!self || self->_iconRequest != request || !sprite || !self->_icon) return;
    // Kept by the cell because the image receives only a bare pointer to it.
    self->_sprite = std::move(sprite);
    self->_icon->SetSprite(self->_sprite.get());
    if (self->_iconAdapter) self->_iconAdapter->AdjustScale();
  });
}

void DefaultSubShopItem::UpdateState(const std::shared_ptr<ShopItemInfo>& row) {
  _row = row;
  // The price stays empty while the row has no product info; a later refresh fills it in.
  if (_txtPrice) _txtPrice->SetText(row && row->ProductInfo ? row->ProductInfo->LocalizedPriceStr : "");
}

void DefaultSubShopItem::Buy() {
  if (auto* purchase = GetGameObject().GetComponent<PurchaseShopItem>()) purchase->Buy(_row);
}

void DefaultShopItem::Describe(engine::Fields& fields) {
  fields.Value("cellTemplate", _cellTemplate);
  fields.Object("cellParent", _cellParent);
}

void DefaultShopItem::Initialize(const Rows& rows, int layerOrder) {
  // The flag decides, not the number of cells, so later calls add none.
  if (!_built) {
    _built = true;
    // Without a parent set, the cells go directly under the card.
    engine::GameObject& parent = _cellParent ? _cellParent->GetGameObject() : GetGameObject();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      engine::GameObject* cell = _instantiator->Instantiate(_cellTemplate, &parent);
      auto* item = cell ? cell->GetComponent<DefaultSubShopItem>() : nullptr;
      // A cell that could not be made, or has no DefaultSubShopItem, is left out of the list, so
      // every stored pointer was valid when added.
      if (!item) continue;
      cell->SetName(fmt::format("cell{}", i + 1));
      item->Initialize(rows[i], layerOrder);
      _cells.push_back(item);
    }
  } else {
    // Renews only the row and the price; count and picture stay from the first fill, so a row must
    // keep its place between calls. The loop ends at the shorter list: three rows and four cells
    // refresh cells 0 to 2.
    for (std::size_t i = 0; i < rows.size() && i < _cells.size(); ++i) _cells[i]->UpdateState(rows[i]);
  }
  ApplyLayerOrder(layerOrder);
}

}  // namespace stelvane
