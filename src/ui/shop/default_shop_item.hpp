#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/shop/shop_item.hpp"

namespace engine {
class Image;
class Instantiator;
class Label;
struct Sprite;
}  // namespace engine

namespace stelvane {

class PurchaseShopItem;
class ShopSystem;
class SpriteAdapter;
class UIButton;

/// One pile of gems for sale: its count, its store price and its picture; the whole cell is a button.
class DefaultSubShopItem final : public engine::Component {
 public:
  void Initialize(const std::shared_ptr<ShopItemInfo>& row, int layerOrder);
  /// Takes the row again and shows its price, which the store may have named since the cell was built.
  void UpdateState(const std::shared_ptr<ShopItemInfo>& row);
  void Buy();
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Ref<UIButton> _buyButton;
  Ref<engine::Image> _icon;
  Ref<SpriteAdapter> _iconAdapter;
  Ref<engine::Label> _txtCount;
  Ref<engine::Label> _txtPrice;
  Injected<ShopSystem> _shopSystem;
  std::shared_ptr<ShopItemInfo> _row;
  std::shared_ptr<const engine::Sprite> _sprite;
  int _iconRequest = 0;
};

/// The card of gem piles: a cell per row of its group, made at the first show and refreshed after.
class DefaultShopItem final : public ShopItem {
 public:
  void Initialize(const Rows& rows, int layerOrder) override;
  const std::vector<DefaultSubShopItem*>& Cells() const { return _cells; }
  void Describe(engine::Fields& fields) override;

 private:
  std::string _cellTemplate = "UI/Shop/DefaultSubShopItem.prefab";
  Ref<engine::Transform> _cellParent;
  Injected<engine::Instantiator> _instantiator;
  std::vector<DefaultSubShopItem*> _cells;
  bool _built = false;
};

}  // namespace stelvane
