/*
 * Shows the idle income of the training ground and runs its three actions: collect, quick collect
 * and train. OnShow reads the stored seconds from the training system, a routine then counts a
 * local copy up to the cap, and Collect reads the system's value back. Income is a rate per minute
 * times seconds over 60. The first rate arrives through a callback that checks the show number, so
 * OnShow and OnHide both advance that number. OnHide stops the timer before it calls the caller's
 * OnClosed.
 */
#include "ui/training/training_screen.hpp"

#include <string>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/daily_flag_scene.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"
#include "progression/training_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency_board.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void TrainingScreen::Describe(engine::Fields& fields) {
  fields.Object("goldBoard", _goldBoard);
  fields.Object("closeButton", _closeButton);
  fields.Object("collectButton", _collectButton);
  fields.Object("collectQuickButton", _collectQuickButton);
  fields.Object("trainingButton", _trainingButton);
  fields.Object("txtProfitTime", _txtProfitTime);
  fields.Object("txtProfitPerMin", _txtProfitPerMin);
  fields.Object("txtProfit", _txtProfit);
  fields.Object("txtStaminaCost", _txtStaminaCost);
  fields.Object("txtDailyLimit", _txtDailyLimit);
  fields.Object("txtMaxCollectHourTips", _txtMaxCollectHourTips);
  fields.Objects("needGraphics", _needGraphics);
}

void TrainingScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_trainingButton) {
    _trainingButtonCanvas = Ref<engine::Canvas>(_trainingButton->GetComponent<engine::Canvas>());
    _trainingButton->AddClickListener([this] { Train(); });
  }
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_collectButton) _collectButton->AddClickListener([this] { Collect(); });
  if (_collectQuickButton) _collectQuickButton->AddClickListener([this] { QuickCollect(); });
}

engine::RectTransform* TrainingScreen::TrainingButton() const {
  // Null while no button is bound, so callers have to test the result.
  return _trainingButton ? &_trainingButton->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
}

void TrainingScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<TrainingScreenData>(data);
  // Without a record nothing below runs: the labels keep their text and no timer starts.
  if (!record) return;
  _screenData = *record;
  // Both the flag and the number are set before the load below, because its callback tests them;
  // with _shown still false, a rate that came at once would be dropped.
  _shown = true;
  const int show = ++_show;
  if (_goldBoard) _goldBoard->Init(_currencySystem->Get(CurrencyType::Gold));
  // The tutorial overlay lifts the button above itself; a new show puts it back in its place.
  if (_trainingButtonCanvas) _trainingButtonCanvas->SetOverrideSorting(false);
  // Has to be read before the load, as the callback multiplies it by the rate.
  _collectTime = _trainingSystem->GetTrainingCollectTimeDuration();

  Ref<TrainingScreen> self(this);
  _trainingSystem->LoadProfitPerHour(_trainingSystem->GetTrainingMaxLevel(), [self, show](double profitPerMinute) {
    TrainingScreen* screen = self.Get();
    if (!screen || !screen->_shown || screen->_show != show) return;
    if (screen->_txtProfitPerMin) {
      screen->_txtProfitPerMin->SetText(screen->_localizationSystem->GetText(
          "UI/Training/ProfitPerMinText", BigNumberUtils::FormatNumber(profitPerMinute)));
    }
    if (screen->_txtProfit) {
      // 90 stored seconds at 20 per minute give 90 * 20 / 60 = 30. The time is read when the rate
      // arrives, so seconds counted meanwhile are included.
      screen->_txtProfit->SetText(
          BigNumberUtils::FormatNumber(static_cast<double>(screen->_collectTime) * profitPerMinute / 60.0));
    }
  });
  WriteDailyLimit();
  if (_txtStaminaCost) _txtStaminaCost->SetText("x" + std::to_string(Constant::TrainingQuickCollectCost));
  if (_txtMaxCollectHourTips) {
    _txtMaxCollectHourTips->SetText(
        _localizationSystem->GetText("UI/Training/CollectTimeLimit", _trainingSystem->GetTrainingQuickCollectHour()));
  }
  const bool trained = _trainingSystem->HasTrained();
  for (const Ref<engine::Image>& graphic : _needGraphics) {
    if (engine::Image* image = graphic.Get()) image->SetGreyed(!trained);
  }
  // A show may follow another without a hide between them. Two timers would then run side by side
  // and count two seconds per second.
  if (_timer) StopRoutine(*_timer);
  _timer.reset();
  if (trained) _timer = StartRoutine(Tick(), "TrainingTimer");
}

void TrainingScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  _shown = false;
  // A rate still on its way now fails the number test, even if the screen is shown again before it
  // arrives.
  ++_show;
  if (_timer) StopRoutine(*_timer);
  _timer.reset();
  // Taken out before the record is emptied and called last, so a callback that reopens this dialog
  // keeps its new record and timer.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  if (onClosed) onClosed();
}

Routine TrainingScreen::Tick() {
  // Step comes before the wait, so the time label does not stay stale for the first second. The
  // loop has no end of its own: OnShow and OnHide stop it through _timer.
  while (true) {
    Step();
    co_await Seconds(1);
  }
}

// Advances the local count by one second. Below the cap the time is written at each step and the
// income only at every 60th; at the cap both are written at each step.
void TrainingScreen::Step() {
  ++_collectTime;
  const std::int64_t max = _trainingSystem->GetTrainingQuickCollectSecond();
  if (_collectTime < max) {
    if (_txtProfitTime) _txtProfitTime->SetText(TimeUtils::GetCountDownTimeColonThree(_collectTime, true));
    // Counts steps across shows and is not reset, so the first income refresh after a show can
    // come sooner than 60 seconds.
    ++_refreshTime;
    if (_refreshTime % 60 == 0) WriteIncome(static_cast<double>(_collectTime));
    return;
  }
  // Holds the count at the cap, where it would otherwise grow with each step: with a cap of 7200,
  // the next step makes 7201 and this sets it back to 7200.
  _collectTime = max;
  WriteIncome(static_cast<double>(max));
  if (_txtProfitTime) _txtProfitTime->SetText(TimeUtils::GetCountDownTimeColonThree(max, true));
  // Runs at every step while the store is full, not just at the first.
  _trainingSystem->CheckProfit();
}

// The rate is asked for at each call and not kept from the load in OnShow, so a changed rate shows
// at the next refresh.
void TrainingScreen::WriteIncome(double seconds) {
  // The rate of the best level, which is the rate a collect pays.
  if (_txtProfit) _txtProfit->SetText(BigNumberUtils::FormatNumber(_trainingSystem->BestProfitPerMin() * seconds / 60));
}

void TrainingScreen::WriteDailyLimit() {
  if (!_txtDailyLimit) return;
  const std::int32_t limit = _trainingSystem->GetTrainingQuickCollectDailyLimit();
  // What is left is the limit minus the uses counted under the daily flag: a limit of 3 with 1 use
  // shows 2.
  const std::int32_t left = limit - _flagSystem->GetFlagCount(DailyFlagScene::TrainingQuickCollect, 0);
  _txtDailyLimit->SetText(_localizationSystem->GetText("UI/Training/DailyLimitText", left));
}

void TrainingScreen::ShowNotice(std::string_view key) {
  GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                           CommonNoticeScreenData{_localizationSystem->GetText(key)});
}

void TrainingScreen::ShowGold(double amount) {
  GetUISystem().ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                           RewardGetterScreenData{{RewardInfo{RewardType::Gold, amount}}, {}, {}});
}

void TrainingScreen::Collect() {
  // Tested before the system is asked to collect, so a player who has not trained gets only the
  // notice.
  if (!_trainingSystem->HasTrained()) {
    ShowNotice("UI/Training/NeedTrainingTips");
    return;
  }
  // The reward screen gets the amount the system returns, not the one on the label, which may be
  // up to a minute behind.
  const double amount = _trainingSystem->Collect();
  // A collect that waited for the rate kept its time; one that paid starts again from 0.
  _collectTime = _trainingSystem->GetTrainingCollectTimeDuration();
  if (_txtProfit)
    _txtProfit->SetText(
        BigNumberUtils::FormatNumber(_trainingSystem->BestProfitPerMin() * static_cast<double>(_collectTime) / 60));
  if (_txtProfitTime) _txtProfitTime->SetText(TimeUtils::GetCountDownTimeColonThree(_collectTime, true));
  ShowGold(amount);
}

void TrainingScreen::QuickCollect() {
  // The system decides and names the obstacle. Each error returns after its own screen, so the
  // limit and the gold are shown only when the result is None.
  switch (_trainingSystem->QuickCollect()) {
    case ErrorResult::NoEnoughStamina:
      GetUISystem().ShowScreen(AddStaminaScreenName, UITier::TierB);
      return;
    case ErrorResult::DailyLimit:
      ShowNotice("UI/Training/QuickCollectLimitTips");
      return;
    case ErrorResult::NeedTraining:
      ShowNotice("UI/Training/NeedTrainingTips");
      return;
    case ErrorResult::None:
      break;
  }
  // Written after the collect, so that the use just counted is already taken off.
  WriteDailyLimit();
  // Rate and duration are both in minutes here, so nothing is divided by 60: 20 per minute over
  // 120 minutes shows 2400. The stored time in _collectTime is left alone.
  ShowGold(_trainingSystem->BestProfitPerMin() * _trainingSystem->GetTrainingQuickCollectMin());
}

void TrainingScreen::Train() {
  // Only home can leave for training; anywhere else the dialog just goes.
  if (auto* home = dynamic_cast<MainProcedure*>(_gameProcedureSystem->Current())) home->Train();
  Close();
}

}  // namespace stelvane
