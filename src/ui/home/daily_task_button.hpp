#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

class DailyTaskSystem;

/// Home's door to the daily tasks; the tasks of a new day are dealt before the screen opens.
class DailyTaskButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "DailyTask/DailyTaskScreen";

 protected:
  void OnClick() override;

 private:
  Injected<DailyTaskSystem> _dailyTaskSystem;
};

}  // namespace stelvane
