/*
 * A tap runs the task system's reset check before it asks for the screen.
 */
#include "ui/home/daily_task_button.hpp"

#include "progression/daily_task_system.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void DailyTaskButton::OnClick() {
  _dailyTaskSystem->CheckAndResetTasks();
  Ui().ShowScreen(ScreenName, UITier::TierB);
}

}  // namespace stelvane
