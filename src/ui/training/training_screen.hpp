#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace stelvane {

class CurrencyBoard;
class CurrencySystem;
class FlagSystem;
class GameProcedureSystem;
class LocalizationSystem;
class TrainingSystem;
class UIButton;

/// The training ground's dialog: the idle income stored since the last collect and its rate, the collect,
/// the quick collect that pays hours of income for stamina, and the way into a training battle. The stored
/// time counts up here each second, from what the training system says at every show, once the player has
/// trained; before that the income graphics are grey and both collects explain that a training comes first.
class TrainingScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Training/TrainingScreen";
  static constexpr std::string_view AddStaminaScreenName = "StaminaPoint/AddStaminaPointScreen";

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;

  /// The train button, which the home tutorial points at.
  engine::RectTransform* TrainingButton() const;
  std::int64_t CollectTime() const { return _collectTime; }

  void Collect();
  void QuickCollect();
  void Train();

 private:
  Routine Tick();
  void Step();
  void WriteIncome(double seconds);
  void WriteDailyLimit();
  void ShowNotice(std::string_view key);
  void ShowGold(double amount);

  Ref<CurrencyBoard> _goldBoard;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _collectButton;
  Ref<UIButton> _collectQuickButton;
  Ref<UIButton> _trainingButton;
  Ref<engine::Label> _txtProfitTime;
  Ref<engine::Label> _txtProfitPerMin;
  Ref<engine::Label> _txtProfit;
  Ref<engine::Label> _txtStaminaCost;
  Ref<engine::Label> _txtDailyLimit;
  Ref<engine::Label> _txtMaxCollectHourTips;
  std::vector<Ref<engine::Image>> _needGraphics;
  Injected<GameProcedureSystem> _gameProcedureSystem;
  Injected<TrainingSystem> _trainingSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<CurrencySystem> _currencySystem;

  TrainingScreenData _screenData;
  Ref<engine::Canvas> _trainingButtonCanvas;
  std::int64_t _collectTime = 0;
  std::int32_t _refreshTime = 0;
  std::optional<RoutineId> _timer;
  /// Counts the shows, so that a rate that arrives after a later show or a hide writes nothing.
  int _show = 0;
  bool _shown = false;
};

}  // namespace stelvane
