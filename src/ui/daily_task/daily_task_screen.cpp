/*
 * Shows the day's tasks in a fixed set of rows, each filled by its own DailyTaskItem. Rows are
 * matched to tasks by index. This happens at every show, so both the balances and the task state
 * are read afresh each time the screen opens.
 */
#include "ui/daily_task/daily_task_screen.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "progression/currency_system.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/currency_board.hpp"
#include "ui/daily_task/daily_task_item.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void DailyTaskScreen::Describe(engine::Fields& fields) {
  fields.Object("goldBoard", _goldBoard);
  fields.Object("gemBoard", _gemBoard);
  fields.Object("closeButton", _closeButton);
  fields.Objects("items", _items);
}

void DailyTaskScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
}

void DailyTaskScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  if (_goldBoard) _goldBoard->Init(_currencySystem->Get(CurrencyType::Gold));
  if (_gemBoard) _gemBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  const auto& tasks = _dailyTaskSystem->GetTaskList();
  // Rows past the day's list stay hidden rather than showing an earlier day's task; tasks past the rows are
  // left out.
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i]) continue;
    // The size check must come first, as it guards the index: with three rows and two tasks, row 2
    // is hidden without reading tasks[2].
    const bool has = i < tasks.size() && tasks[i];
    _items[i]->GetGameObject().SetActive(has);
    if (has) _items[i]->Initialize(tasks[i]);
  }
}

}  // namespace stelvane
