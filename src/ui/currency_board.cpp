/*
 * Draws one currency as a base, _currency, plus a pending part, _delta, that reward steps build
 * up. Balance signals replace the base and clear the pending part, added signals grow the pending
 * part, and set signals end the count-up with a new base. Signals for the other currency are
 * dropped by comparing types. Each path ends in Show, which records the number in _shown even when
 * there is no label.
 */
#include "ui/currency_board.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tween_runner.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void CurrencyBoard::Describe(engine::Fields& fields) {
  std::string type = _currencyType == CurrencyType::Gem ? "Gem" : "Gold";
  fields.Value("currencyType", type);
  if (fields.Reading()) {
    // Checked before the assignment, so an unknown name throws and leaves the type as it was.
    if (type != "Gold" && type != "Gem") throw std::invalid_argument("currencyType is Gold or Gem, not " + type);
    _currencyType = type == "Gem" ? CurrencyType::Gem : CurrencyType::Gold;
  }
  fields.Object("count", _count);
  fields.Object("rtfBoard", _rtfBoard);
  fields.Object("button", _button);
}

void CurrencyBoard::Awake() {
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

void CurrencyBoard::OnEnable() {
  _signalBus->Subscribe(this, &CurrencyBoard::OnValueChanged);
  _signalBus->Subscribe(this, &CurrencyBoard::OnAdded);
  _signalBus->Subscribe(this, &CurrencyBoard::OnSet);
}

void CurrencyBoard::OnDisable() {
  _signalBus->TryUnsubscribe<CurrencyValueChangedSignal>(this, &CurrencyBoard::OnValueChanged);
  _signalBus->TryUnsubscribe<UICurrencyAddedSignal>(this, &CurrencyBoard::OnAdded);
  _signalBus->TryUnsubscribe<UICurrencySetSignal>(this, &CurrencyBoard::OnSet);
}

void CurrencyBoard::Show(double amount) {
  _shown = amount;
  if (_count) _count->SetText(BigNumberUtils::FormatNumber(amount));
}

void CurrencyBoard::Init(double amount) {
  _currency = amount;
  Show(amount);
}

void CurrencyBoard::OnValueChanged(const CurrencyValueChangedSignal& signal) {
  if (signal.Type != _currencyType) return;
  _currency = signal.CurrencyValue;
  _delta = 0;
  Show(_currency);
}

void CurrencyBoard::OnAdded(const UICurrencyAddedSignal& signal) {
  if (signal.Type == _currencyType) AddCurrency(signal.Delta, true);
}

void CurrencyBoard::OnSet(const UICurrencySetSignal& signal) {
  if (signal.Type == _currencyType) SetCurrency(signal.Amount, true);
}

void CurrencyBoard::AddCurrency(double amount, bool animate) {
  _delta += amount;
  // With a base of 100, a balance of 130 and steps of 10 the board shows 110, 120 and 130, and a
  // fourth step stays at 130. The inner max keeps the cap from dropping under the base when the
  // balance is lower.
  double shown = _currency + _delta;
  // The steps of a count-up are shares of the reward; with more coins than shares they would run past it,
  // so the counter never climbs above the balance it is heading for.
  if (_currencySystem) shown = std::min(shown, std::max(_currency, _currencySystem->Get(_currencyType)));
  Show(shown);
  if (animate) Punch();
}

void CurrencyBoard::SetCurrency(double amount, bool animate) {
  // This sum stands only without a currency system; with one, the balance read below replaces it.
  _currency += amount;
  // A balance change that arrived during the count-up already holds the reward: end at the balance itself
  // rather than adding the reward a second time.
  if (_currencySystem) _currency = _currencySystem->Get(_currencyType);
  _delta = 0;
  Show(_currency);
  if (animate) Punch();
}

void CurrencyBoard::Punch() {
  if (!_rtfBoard) return;
  if (_boardTween.IsActive() && _boardTween.IsPlaying()) _boardTween.Kill();
  // A punch cut off midway leaves the board scaled, so the scale goes back to 1 before the next
  // begins.
  _rtfBoard->SetLocalScale({1, 1, 1});
  _boardTween = _tweens->PunchScale(*_rtfBoard, {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
}

void CurrencyBoard::OnClick() {
  if (_currencyType == CurrencyType::Gem) {
    _uiSystem->ShowScreen(ShopScreen, UITier::TierB);
  } else {
    // GemConvertScreen must stay equal to GemConvertToGoldScreen::ScreenName, as the two are
    // separate constants.
    _uiSystem->ShowScreen(GemConvertScreen, UITier::TierB);
  }
}

}  // namespace stelvane
