#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Label;
class RectTransform;
class SignalBus;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class CurrencySystem;
class UIButton;
class UISystem;
struct CurrencyValueChangedSignal;
struct UICurrencyAddedSignal;
struct UICurrencySetSignal;
enum class CurrencyType : int;

/// The gold or gem counter: the amount in the big-number form, following the balance, counting up while
/// reward coins land, with a little punch at each step. Tapping it opens the shop (gems) or the exchange (gold).
class CurrencyBoard final : public engine::Component {
 public:
  static constexpr std::string_view ShopScreen = "Shop/ShopScreen";
  static constexpr std::string_view GemConvertScreen = "Currency/GemConvertToGoldScreen";

  /// Shows `amount` as the base; a count-up under way keeps its pending part.
  void Init(double amount);
  void AddCurrency(double amount, bool animate);
  void SetCurrency(double amount, bool animate);

  double Shown() const { return _shown; }
  CurrencyType GetCurrencyType() const { return _currencyType; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValueChanged(const CurrencyValueChangedSignal& signal);
  void OnAdded(const UICurrencyAddedSignal& signal);
  void OnSet(const UICurrencySetSignal& signal);
  void OnClick();
  void Show(double amount);
  void Punch();

  CurrencyType _currencyType{1};
  Ref<engine::Label> _count;
  Ref<engine::RectTransform> _rtfBoard;
  Ref<UIButton> _button;
  Injected<UISystem> _uiSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<CurrencySystem> _currencySystem{kOptional};
  Injected<engine::TweenRunner> _tweens;
  engine::Tween _boardTween;
  double _currency = 0;
  double _delta = 0;
  double _shown = 0;
};

}  // namespace stelvane
