#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
}

namespace stelvane {

class AnalysisSystem;
class CurrencyBoard;
class CurrencySystem;
class LocalizationSystem;
class RewardSystem;
class StageSystem;
class UIButton;
class UISystem;

/// Changes a chosen number of gems into gold at the current stage's rate. The count starts at one at every
/// show and never goes past the balance; a successful exchange closes the dialog.
class GemConvertToGoldScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Currency/GemConvertToGoldScreen";
  static constexpr double MinConsumeGem = 1;
  static constexpr int GemScene = 2;

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  void Minus();
  void Plus();
  void Exchange();
  double ConsumeGem() const { return _consumeGem; }
  /// Gold per gem at the current stage; 0 when the reward row names no rate.
  double Rate() const;

 private:
  void UpdateState();

  Ref<CurrencyBoard> _goldBoard;
  Ref<CurrencyBoard> _gemBoard;
  Ref<engine::Label> _consumeGemText;
  Ref<engine::Label> _goldCost;
  Ref<UIButton> _exchangeButton;
  Ref<UIButton> _minusButton;
  Ref<UIButton> _plusButton;
  Ref<UIButton> _closeButton;
  Injected<CurrencySystem> _currencySystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  Injected<LocalizationSystem> _localizationSystem;
  double _consumeGem = MinConsumeGem;
};

}  // namespace stelvane
