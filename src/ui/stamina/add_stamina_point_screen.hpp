#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
}

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class CurrencyBoard;
class CurrencySystem;
class FlagSystem;
class LocalizationSystem;
class StageSystem;
class StaminaSystem;
class UIButton;
class UISystem;
struct GlobalSetting;

/// The stamina top-up: a few points for a rewarded video, a limited number of times a day, or more points for
/// gems at any time. A successful top-up closes it; too few gems open the shop above it.
class AddStaminaPointScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "StaminaPoint/AddStaminaPointScreen";
  static constexpr int AdScene = 3;
  static constexpr int GemScene = 2;

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  void ExchangeByVideo();
  void ExchangeByGem();

 private:
  int VideosLeft() const;

  Ref<CurrencyBoard> _gemBoard;
  Ref<engine::Label> _spByFreeText;
  Ref<engine::Label> _spByGemText;
  Ref<engine::Label> _remainText;
  Ref<engine::Label> _gemCostText;
  Ref<UIButton> _exchangeButton;
  Ref<UIButton> _freeButton;
  Ref<UIButton> _closeButton;
  Injected<CurrencySystem> _currencySystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<StaminaSystem> _staminaSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<AdSystem> _adSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
};

}  // namespace stelvane
