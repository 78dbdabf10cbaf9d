/*
 * Fills the two subscription panels at each show, plays the pop-in and a delayed greeting, and
 * ends both on hide. OnInit wires the buttons; OnShow copies the caller's record, gives each panel
 * its subscription type and starts the tween and the routine. OnHide stops them, restores the
 * scale and last of all calls the OnClosed that came with the record.
 */
#include "ui/subscription/subscription_screen.hpp"

#include "engine/animation/ease.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/localization/localization_system.hpp"
#include "platform/device.hpp"
#include "progression/currency_system.hpp"
#include "ui/currency_board.hpp"
#include "ui/shop/speech_bubble.hpp"
#include "ui/subscription/subscription_panel.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void SubscriptionScreen::Describe(engine::Fields& fields) {
  fields.Object("currencyBoard", _currencyBoard);
  fields.Object("resourceVipPanel", _resourceVipPanel);
  fields.Object("battleVipPanel", _battleVipPanel);
  fields.Object("closeButton", _closeButton);
  fields.Object("privacyButton", _privacyButton);
  fields.Object("termsOfServiceButton", _termsOfServiceButton);
  fields.Object("txtSubscriptionTips", _txtSubscriptionTips);
  fields.Object("dialog", _dialog);
  fields.Object("popTarget", _popTarget);
}

void SubscriptionScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_privacyButton) _privacyButton->AddClickListener([this] { _device->OpenUrl(_settings->PrivacyPolicyUrl()); });
  if (_termsOfServiceButton) {
    _termsOfServiceButton->AddClickListener([this] { _device->OpenUrl(_settings->TermsOfServiceUrl()); });
  }
}

void SubscriptionScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  // Without a matching record _screenData stays as it was, which after a hide is empty, so an old
  // OnClosed is not called a second time.
  if (const auto* record = DataAs<SubscriptionScreenData>(data)) _screenData = *record;
  if (_currencyBoard) _currencyBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  if (_resourceVipPanel) _resourceVipPanel->Initialize(SubscriptionType::ResourceVIP);
  if (_battleVipPanel) _battleVipPanel->Initialize(SubscriptionType::BattleVIP);
  UpdateSubscriptionTips(false);
  if (engine::Transform* target = _popTarget.Get()) {
    // A pop still running from an earlier show would go on writing the scale beside the new one,
    // so it ends before the scale goes back to 0.85.
    _pop.Kill();
    target->SetLocalScale({0.85f, 0.85f, 1});
    _pop = _tweens->Scale(*target, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).SetOwner(GetHandle());
  }
  StartRoutine(ShowDialog(), "subscription bubble");
}

void SubscriptionScreen::UpdateSubscriptionTips(bool cancel) {
  if (!_txtSubscriptionTips) return;
  _txtSubscriptionTips->SetText(_localizationSystem->GetText(cancel ? "UI/Subscription/CancelDescGoogle"
                                                                    : "UI/Subscription/SubscriptionDescGoogle"));
}

SubscriptionPanel* SubscriptionScreen::Panel(SubscriptionType type) const {
  // Any type other than ResourceVIP yields the battle panel. The result is null when that panel is
  // not bound.
  return type == SubscriptionType::ResourceVIP ? _resourceVipPanel.Get() : _battleVipPanel.Get();
}

Routine SubscriptionScreen::ShowDialog() {
  if (!_dialog) co_return;
  // The wait and the line are two separate draws. The second becomes part of the text key: a draw
  // of 3 reads "UI/Subscription/WelcomeText3".
  co_await Seconds(_random->Range(1, 4));
  co_await _dialog->Say(
      _localizationSystem->GetText(engine::Format("UI/Subscription/WelcomeText{0}", _random->Range(1, 6))));
}

void SubscriptionScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  // Ends a greeting that is still waiting, which would otherwise open the bubble on a hidden
  // screen.
  StopAllRoutines();
  if (_dialog) _dialog->Hide();
  _pop.Kill();
  // A pop killed midway can leave the dialog at a scale other than 1, so full size is set by hand.
  if (engine::Transform* target = _popTarget.Get()) target->SetLocalScale({1, 1, 1});
  // The callback is moved out and the record emptied before the call. If the callback shows this
  // screen again, the new record is not wiped afterwards.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  if (onClosed) onClosed();
}

}  // namespace stelvane
