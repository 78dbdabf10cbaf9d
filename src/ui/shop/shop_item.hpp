#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace stelvane {

struct ShopItemInfo;

/// One card of the shop's list. The shop builds a card per group of its catalogue once per screen instance
/// and hands it the group's rows again at every show; a card keeps the rows by reference and never changes them.
class ShopItem : public engine::Component {
 public:
  using Rows = std::vector<std::shared_ptr<ShopItemInfo>>;

  virtual void Initialize(const Rows& rows, int layerOrder);

 protected:
  /// Hands the order to every layer-order part on this card and below it.
  void ApplyLayerOrder(int layerOrder);
};

}  // namespace stelvane
