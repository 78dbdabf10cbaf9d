/*
 * Runs a pack offer from show to hide. OnShow looks the pack up by `_packId`, fills the labels and
 * starts the spell preview; Buy passes the same pack to the pack system and handles the outcome in
 * a callback. `_packItemInfo` links the two, being set at each show and tested by Buy. `_shown`
 * tells a late purchase result whether there is still an offer to close.
 */
#include "ui/pack/magic_pack_screen.hpp"

#include <fmt/format.h>

#include "battle/stage/stage_system.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/raw_image.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/template_factory.hpp"
#include "progression/pack_item_info.hpp"
#include "progression/pack_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/shop_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/preview/magic_show.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

// A widget left unbound is skipped, since each use here tests its Ref first and the preview does
// the same for its image.
void MagicPackScreen::Describe(engine::Fields& fields) {
  fields.Value("packId", _packId);
  fields.Object("gemCount", _gemCount);
  fields.Object("txtMagicName", _txtMagicName);
  fields.Object("txtPrice", _txtPrice);
  fields.Object("magicShowImg", _magicShowImg);
  fields.Object("closeButton", _closeButton);
  fields.Object("buyButton", _buyButton);
  fields.Object("offer", _offer);
}

void MagicPackScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  // Listeners are added at init and not at show, because a repeated show would stack them and one
  // click would then start several purchases.
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_buyButton) _buyButton->AddClickListener([this] { Buy(); });
}

void MagicPackScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  _shown = true;
  // Without a record of this type `_screenData` keeps what it had, which is empty after a hide, so
  // no old callback can run again.
  if (const auto* record = DataAs<MagicPackScreenData>(data)) _screenData = *record;
  _packItemInfo = _packSystem->Get(_packId);
  // A pack that is not in the table shows no offer; the close button stays.
  if (_offer) _offer->SetActive(_packItemInfo != nullptr);
  if (_buyButton) _buyButton->GetGameObject().SetActive(_packItemInfo != nullptr);
  if (!_packItemInfo) return;
  const PackItemInfo& pack = *_packItemInfo;
  // A pack without product info shows a blank price, and Buy returns early for it.
  if (_txtPrice) _txtPrice->SetText(pack.ProductInfo ? pack.ProductInfo->LocalizedPriceStr : "");
  // The bake keeps the pack to its gems first and its spell second.
  const std::int32_t gems = pack.ItemCount.empty() ? 0 : pack.ItemCount[0];
  if (_gemCount) _gemCount->SetText(fmt::format("{}", gems));
  // With counts {500, 12} the gem label reads 500, the name key is "Magic/Name_12" and spell 12 is
  // previewed. With fewer than two entries neither name nor preview is touched.
  if (pack.ItemCount.size() >= 2) {
    const int magicId = pack.ItemCount[1];
    if (_txtMagicName) _txtMagicName->SetText(_localizationSystem->GetText(engine::Format("Magic/Name_{0}", magicId)));
    ShowMagic(magicId);
  }
}

void MagicPackScreen::ShowMagic(int magicId) {
  // Done before the lookup, so the early return below cannot leave an earlier spell in view.
  DestroyPreview();
  // A spell that ships no preview of its own keeps the book's picture alone.
  if (_assets &&
      _assets->GetLocation(engine::Format(MagicShow::SpellAddress, magicId)) == engine::AssetLocation::Missing) {
    return;
  }
  _preview.Begin(*_templateFactory, *_scene, _magicShowImg.Get(), magicId);
}

void MagicPackScreen::DestroyPreview() { _preview.End(); }

void MagicPackScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  _shown = false;
  DestroyPreview();
  // The callback is moved out and the record reset before the call, so a callback that shows this
  // screen again does not have its new record wiped afterwards.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  if (onClosed) onClosed();
}

void MagicPackScreen::Buy() {
  if (!_packItemInfo || !_packItemInfo->ProductInfo) return;
  PackItemInfo* pack = _packItemInfo;
  // Id and price are copied now because the result callback may run after this screen is gone. The
  // pack itself is captured by pointer and must stay valid until then.
  const std::int32_t productId = pack->ProductInfo->ProductId;
  const float price = pack->ProductInfo->ConfigPrice;
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo())
    _analysisSystem->OnPurchaseClick(*stage, productId, price);
  UISystem& ui = GetUISystem();
  ui.ShowLoadingMask();
  Ref<MagicPackScreen> self(this);
  _packSystem->Buy(*pack, [self, pack, productId, price, ui = &ui, analysis = _analysisSystem.Get(),
                           stages = _stageSystem.Get()](bool success, const std::string& orderId,
                                                        const std::string& message) {
    // Lowered ahead of the success test, so both outcomes undo the mask raised before the
    // purchase.
    ui->HideLoadingMask();
    // Read again, since the current stage may have changed, or ended, while the purchase ran.
    const StageInfo* stage = stages->CurrentStageInfo();
    if (!success) {
      ui->ShowScreen(PurchaseShopItem::FailedScreenName, UITier::TierC);
      if (stage) analysis->OnPurchaseFailed(*stage, productId, message);
      return;
    }
    // The pack system has granted the items; the overlay shows them.
    std::vector<RewardInfo> rewards = ShopSystem::RewardsOf(pack->ItemType, pack->ItemCount);
    if (!rewards.empty()) {
      ui->ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC, RewardGetterScreenData{std::move(rewards), {}, {}});
    }
    if (stage) analysis->OnPurchaseSuccess(*stage, productId, orderId, price);
    // The only use of the screen in this callback: the Ref covers a destroyed screen and `_shown`
    // one that was already hidden.
    if (self && self->_shown) self->Close();
  });
}

}  // namespace stelvane
