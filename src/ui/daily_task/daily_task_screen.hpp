#pragma once

#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {

class CurrencyBoard;
class CurrencySystem;
class DailyTaskItem;
class DailyTaskSystem;
class UIButton;

/// The day's three tasks, a row each, with the balances above. It stays open after a claim, so the claimed
/// row shows its done mark.
class DailyTaskScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "DailyTask/DailyTaskScreen";

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  const std::vector<Ref<DailyTaskItem>>& Items() const { return _items; }

 private:
  Ref<CurrencyBoard> _goldBoard;
  Ref<CurrencyBoard> _gemBoard;
  Ref<UIButton> _closeButton;
  std::vector<Ref<DailyTaskItem>> _items;
  Injected<DailyTaskSystem> _dailyTaskSystem;
  Injected<CurrencySystem> _currencySystem;
};

}  // namespace stelvane
