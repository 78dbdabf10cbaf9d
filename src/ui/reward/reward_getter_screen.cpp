/*
 * Shows the one panel that fits the number of rewards and keeps the continue button inert until a
 * scale-in has ended. OnShow copies the record and starts the panel, whose callback leads to
 * Ready; Close then sends the currency notices, and OnHide runs the caller's OnClosed.
 */
#include "ui/reward/reward_getter_screen.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/reward/reward_panel.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void RewardGetterScreen::Describe(engine::Fields& fields) {
  fields.Object("txtTapToContinue", _txtTapToContinue);
  fields.Object("btnContinue", _btnContinue);
  fields.Objects("rewardPanels", _rewardPanels);
}

void RewardGetterScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_btnContinue) _btnContinue->AddClickListener([this] { Close(); });
}

void RewardGetterScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<RewardGetterScreenData>(data);
  if (!record) return;
  _screenData = *record;
  // Clears the flag an earlier Close left set; otherwise a screen shown again could not be closed.
  _closing = false;
  if (_btnContinue) {
    _btnContinue->GetGameObject().SetActive(true);
    _btnContinue->SetInteractable(false);
  }
  if (_txtTapToContinue) _txtTapToContinue->SetActive(false);
  // An earlier showing may have left a different panel on.
  for (const Ref<RewardPanel>& panel : _rewardPanels) {
    if (panel) panel->GetGameObject().SetActive(false);
  }
  const std::size_t count = _screenData.RewardList.size();
  // Panels are indexed by count less one, so three rewards use index 2. Zero has to be tested
  // first, since count is unsigned and count - 1 would wrap.
  if (count == 0 || count > _rewardPanels.size() || !_rewardPanels[count - 1]) {
    // Nothing to scale in: the player can still close the overlay, and the balances are still told.
    _log->Error("The reward overlay has no panel for {} rewards", count);
    Ready();
    return;
  }
  _currentPanel = _rewardPanels[count - 1];
  _currentPanel->GetGameObject().SetActive(true);
  Ref<RewardGetterScreen> self(this);
  // Every item reports its own end, so Ready can run several times; repeating it only sets the
  // same two states again.
  _currentPanel->ShowScale(_screenData.RewardList, [self] {
    if (self) self->Ready();
  });
}

void RewardGetterScreen::Ready() {
  if (_txtTapToContinue) _txtTapToContinue->SetActive(true);
  if (_btnContinue) _btnContinue->SetInteractable(true);
}

bool RewardGetterScreen::IsReady() const { return _btnContinue && _btnContinue->interactable(); }

void RewardGetterScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  // The callback is moved out and the record reset before the call, so a callback that shows this
  // screen again does not have its new data wiped.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  if (onClosed) onClosed();
}

void RewardGetterScreen::Close() {
  // Lets the notices go out once for each showing, however often the button is tapped.
  if (_closing) return;
  _closing = true;
  _currencySystem->SendNotice(CurrencyType::Gem);
  _currencySystem->SendNotice(CurrencyType::Gold);
  UIScreen::Close();
}

}  // namespace stelvane
