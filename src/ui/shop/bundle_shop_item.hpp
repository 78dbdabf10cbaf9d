#pragma once

#include <memory>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"
#include "ui/shop/shop_item.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class RewardSystem;
class ShopSystem;
class SpriteAdapter;
class UIButton;

/// One item of a bundle: its picture and its amount in the big-number form (a spell shows no amount).
class BundleSubShopItem final : public engine::Component {
 public:
  void Initialize(ItemType itemType, std::int32_t amount);
  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Image> _icon;
  Ref<SpriteAdapter> _iconAdapter;
  Ref<engine::Label> _count;
  Injected<ShopSystem> _shopSystem;
  Injected<RewardSystem> _rewardSystem;
  std::shared_ptr<const engine::Sprite> _sprite;
  int _iconRequest = 0;
};

/// The card of a bundle: the first row of its group, with a slot per item. A one-time bundle wears a mark and
/// leaves this shop once its purchase is shown; a new shop instance lists it again, and the shop refuses it.
class BundleShopItem final : public ShopItem {
 public:
  void Initialize(const Rows& rows, int layerOrder) override;
  void OnPurchaseCompleted(const std::vector<RewardInfo>& rewards);
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Ref<UIButton> _buyButton;
  Ref<engine::Label> _bundleName;
  Ref<engine::Label> _txtPrice;
  std::vector<Ref<BundleSubShopItem>> _subItems;
  Ref<engine::GameObject> _canPurchaseMultiplyMark;
  Injected<LocalizationSystem> _localizationSystem;
  std::shared_ptr<ShopItemInfo> _row;
};

}  // namespace stelvane
