/*
 * Fits the shop's picture and card area to the root's width at init; each show then fills the
 * currency boards, builds or refreshes the cards, lays them out and starts the shopkeeper's lines.
 * A card sits in `_shopItems` at the index of its group, and later shows match rows to cards by
 * that index alone, so the catalogue has to keep its group order while the instance lives. A hide
 * stops the lines and gives control back through `OnClosed`.
 */
#include "ui/shop/shop_screen.hpp"

#include <array>

#include "battle/stage/stage_system.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/currency_board.hpp"
#include "ui/shop/shop_item.hpp"
#include "ui/shop/speech_bubble.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void ShopScreen::Describe(engine::Fields& fields) {
  fields.Object("goldBoard", _goldBoard);
  fields.Object("gemBoard", _gemBoard);
  fields.Object("rtfBg", _rtfBg);
  fields.Object("rtfContainer", _rtfContainer);
  fields.Value("shopItemTemplates", _shopItemTemplates);
  fields.Value("endShopItemTemplate", _endShopItemTemplate);
  fields.Object("content", _content);
  fields.Object("closeButton", _closeButton);
  fields.Object("dialog", _dialog);
}

// Scales to the root's width and keeps the proportions: 1000 by 500 on a root 1200 wide becomes
// {1200, 600}. A width of zero or less comes back as it is, which also keeps the division from a
// zero divisor.
std::array<float, 2> ShopScreen::FitBackground(float width, float height, float rootWidth) {
  if (rootWidth < width || width <= 0) return {width, height};
  return {rootWidth, height / width * rootWidth};
}

void ShopScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  AdjustScreen();
}

void ShopScreen::AdjustScreen() {
  if (!_rtfBg || !_rtfContainer) return;
  const glm::vec2 size = _rtfBg->Size();
  const float rootWidth = _rootCanvas->Size().x;
  // On a narrower root the card area keeps its laid-out place as well, not just the picture its
  // size.
  if (rootWidth < size.x) return;
  const auto fitted = FitBackground(size.x, size.y, rootWidth);
  _rtfBg->SetSize({fitted[0], fitted[1]});
  // The card area's top edge moves to just below the picture; its bottom edge stays.
  engine::RectTransform& area = *_rtfContainer;
  const glm::vec2 pivot = area.Pivot();
  // The area's corners are worked out as offsets from its anchors, then turned back into size and
  // position. With pivot y 0.5, position y -100 and height 400 the bottom is at -300; a picture
  // fitted to 200 high puts the top at -200, so the height becomes 100 and the position -250.
  const glm::vec2 offsetMin = area.AnchoredPosition() - area.SizeDelta() * pivot;
  const glm::vec2 offsetMax = {offsetMin.x + area.SizeDelta().x, -fitted[1]};
  const glm::vec2 sizeDelta = offsetMax - offsetMin;
  area.SetSizeDelta(sizeDelta);
  area.SetAnchoredPosition(offsetMin + sizeDelta * pivot);
}

void ShopScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  if (const auto* record = DataAs<ShopScreenData>(data)) _screenData = *record;
  if (_goldBoard) _goldBoard->Init(_currencySystem->Get(CurrencyType::Gold));
  if (_gemBoard) _gemBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  BuildCards();
  // Has to follow BuildCards, so that the layout takes in the cards just created or refilled.
  if (_content) engine::LayoutGroup::RebuildAll(_content->GetGameObject());
  StartRoutine(ShowDialog(), "shop bubble");
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->EnterAdScene(*stage, AdScene);
}

void ShopScreen::BuildCards() {
  const std::vector<ShopItemGroupInfo> groups = _shopSystem->GetShopItemList();
  static const ShopItem::Rows kNoRows;
  auto rowsOf = [](const ShopItemGroupInfo& group) -> const ShopItem::Rows& {
    return group.ShopItemInfos ? *group.ShopItemInfos : kNoRows;
  };
  if (_built) {
    // Bounded by both lists: a group past the built cards gets none here, and a null entry is a
    // group that had no card when they were built.
    for (std::size_t i = 0; i < groups.size() && i < _shopItems.size(); ++i) {
      if (_shopItems[i]) _shopItems[i]->Initialize(rowsOf(groups[i]), LayerOrder());
    }
    return;
  }
  // Opened before the catalogue is read: the cards are built at a show that has it.
  if (groups.empty() && !_shopSystem->IsConfigRead()) return;
  // Set before the content check, so a screen without a content node does not try to build again
  // at each show. A catalogue that was read but is empty counts as built too, with just the end
  // card.
  _built = true;
  if (!_content) return;
  engine::GameObject& parent = _content->GetGameObject();
  for (const ShopItemGroupInfo& group : groups) {
    const ShopItem::Rows& rows = rowsOf(group);
    // The first row decides the style of the whole group. No rows or a null first row gives -1,
    // which the check below rejects before the cast could turn it into a huge index.
    const std::int32_t style = rows.empty() || !rows.front() ? -1 : rows.front()->Style;
    const bool known = style >= 0 && static_cast<std::size_t>(style) < _shopItemTemplates.size() &&
                       !_shopItemTemplates[static_cast<std::size_t>(style)].empty();
    ShopItem* card = nullptr;
    if (known) {
      engine::GameObject* object =
          _instantiator->Instantiate(_shopItemTemplates[static_cast<std::size_t>(style)], &parent);
      card = object ? object->GetComponent<ShopItem>() : nullptr;
      if (object) object->SetName(engine::Format("group{0}", group.Group));
    }
    // The bake refuses a style without a card; a group that still has none is left out, its place kept so
    // the later groups still meet their own cards.
    if (card) {
      card->Initialize(rows, LayerOrder());
    } else {
      _log->Warning("The shop has no card for style {} of group {}", style, group.Group);
    }
    _shopItems.push_back(card);
  }
  if (!_endShopItemTemplate.empty()) {
    if (engine::GameObject* end = _instantiator->Instantiate(_endShopItemTemplate, &parent)) end->SetName("endCard");
  }
}

// Never finishes by itself; OnHide stops it. Say returns as its fade out begins, so one
// recommendation follows the last after about 17.5 seconds: 0.5 of fade in, 2 of hold and 15 of
// waiting.
Routine ShopScreen::ShowDialog() {
  if (!_dialog) co_return;
  co_await Seconds(_random->Range(1, 4));
  co_await _dialog->Say(_localizationSystem->GetText(engine::Format("UI/Shop/WelcomeText{0}", _random->Range(1, 6))));
  while (true) {
    co_await Seconds(kRecommendSeconds);
    co_await _dialog->Say(
        _localizationSystem->GetText(engine::Format("UI/Shop/RecommendText{0}", _random->Range(1, 6))));
  }
}

void ShopScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  // Comes before the bubble is hidden, so that the dialog loop cannot bring it back.
  StopAllRoutines();
  if (_dialog) _dialog->Hide();
  // Taken out before it runs, so it runs once however often the shop is shown or hidden after.
  auto onClosed = std::move(_screenData.OnClosed);
  // A moved-from std::function may still hold something, so the record is reset outright.
  // Resetting before the call also means that a callback which shows the shop again keeps the data
  // it passes.
  _screenData = {};
  if (onClosed) onClosed();
}

}  // namespace stelvane
