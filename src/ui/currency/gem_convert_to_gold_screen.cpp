/*
 * Trades a chosen count of gems for gold, with _consumeGem as the one piece of state behind the
 * dialog. OnInit wires the buttons, and OnShow resets the count and refreshes both balances. Minus
 * and Plus change the count and hand over to UpdateState, which redraws the price and decides
 * whether the minus and exchange buttons respond. Exchange works the price out again from Rate,
 * takes the gems, pays the gold, reports the trade and closes.
 */
#include "ui/currency/gem_convert_to_gold_screen.hpp"

#include <algorithm>
#include <cmath>

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency_board.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void GemConvertToGoldScreen::Describe(engine::Fields& fields) {
  fields.Object("goldBoard", _goldBoard);
  fields.Object("gemBoard", _gemBoard);
  fields.Object("consumeGemText", _consumeGemText);
  fields.Object("goldCost", _goldCost);
  fields.Object("exchangeButton", _exchangeButton);
  fields.Object("minusButton", _minusButton);
  fields.Object("plusButton", _plusButton);
  fields.Object("closeButton", _closeButton);
}

void GemConvertToGoldScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_exchangeButton) _exchangeButton->AddClickListener([this] { Exchange(); });
  if (_minusButton) _minusButton->AddClickListener([this] { Minus(); });
  if (_plusButton) _plusButton->AddClickListener([this] { Plus(); });
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
}

void GemConvertToGoldScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  if (_goldBoard) _goldBoard->Init(_currencySystem->Get(CurrencyType::Gold));
  if (_gemBoard) _gemBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  _consumeGem = MinConsumeGem;
  // UpdateState leaves this button alone, because Plus itself holds the count to the balance.
  if (_plusButton) _plusButton->SetInteractable(true);
  UpdateState();
}

double GemConvertToGoldScreen::Rate() const {
  const auto& rate = _rewardSystem->Gem2Gold();
  if (!rate) return 0;
  const double value = BigNumberUtils::ParseNumber(*rate);
  // An unusable rate (NaN, infinite, zero or negative) becomes 0, which makes the price 0 and so
  // turns the exchange button off in UpdateState.
  return std::isfinite(value) && value > 0 ? value : 0;
}

void GemConvertToGoldScreen::UpdateState() {
  if (_consumeGemText) _consumeGemText->SetText(engine::Format("{0}", _consumeGem));
  const double gold = Rate() * _consumeGem;
  if (_goldCost) _goldCost->SetText(BigNumberUtils::FormatNumber(gold));
  if (_minusButton) _minusButton->SetInteractable(_consumeGem > MinConsumeGem);
  // An exchange that would pay nothing must not be offered: it would only take the gems.
  if (_exchangeButton) _exchangeButton->SetInteractable(_consumeGem > 0 && gold > 0);
}

void GemConvertToGoldScreen::Minus() {
  _consumeGem = std::max(_consumeGem - 1, MinConsumeGem);
  UpdateState();
}

void GemConvertToGoldScreen::Plus() {
  _consumeGem += 1;
  const double balance = std::floor(_currencySystem->Get(CurrencyType::Gem));
  // The floor keeps the count whole: with 3.7 gems the balance reads 3, so a step from 3 to 4
  // falls back to 3. With no whole gem the count stays at MinConsumeGem rather than 0, and Sub in
  // Exchange has the last word.
  if (_consumeGem > balance) _consumeGem = balance > 0 ? balance : MinConsumeGem;
  UpdateState();
}

void GemConvertToGoldScreen::Exchange() {
  const double gold = Rate() * _consumeGem;
  if (!(gold > 0)) return;
  // The gems go first and the gold follows only if Sub accepts, so a refused payment adds nothing
  // and leaves the dialog open under the notice.
  if (!_currencySystem->Sub(CurrencyType::Gem, _consumeGem)) {
    GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                             CommonNoticeScreenData{_localizationSystem->GetText("UI/Currency/NoEnoughGem")});
    return;
  }
  _currencySystem->Add(CurrencyType::Gold, gold, true);
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  // 0 is reported when there is no current stage or it has no QuorathInfo.
  const int quorathId = stage && stage->QuorathInfo ? stage->QuorathInfo->QuorathId : 0;
  _analysisSystem->OnEvent("GoldExchange", {{"bossid", quorathId}});
  _analysisSystem->OnGemUse(GemScene, _consumeGem);
  Close();
}

}  // namespace stelvane
