/*
 * Enabling the button runs the profit check; a click opens the training screen on tier B and then
 * clears the training unlock red point.
 */
#include "ui/home/training_button.hpp"

#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "progression/training_system.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void TrainingButton::OnEnable() { _trainingSystem->CheckProfit(); }

void TrainingButton::OnClick() {
  Ui().ShowScreen(ScreenName, UITier::TierB, TrainingScreenData{});
  _redPointSystem->ClearRedPoint(RedPointType::TrainingUnlock, 0);
}

}  // namespace stelvane
