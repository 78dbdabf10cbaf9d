/*
 * Runs one routine for each showing: it launches the gold and gem flights together, waits a fixed
 * time and closes the screen. The flights report each landing through a callback, which passes it
 * to the counters as signals on the bus.
 */
#include "ui/reward/reward_received_view.hpp"

#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/currency_float_effect.hpp"

namespace stelvane {

void RewardReceivedView::Describe(engine::Fields& fields) {
  fields.Object("goldFloatEffect", _goldFloatEffect);
  fields.Object("gemFloatEffect", _gemFloatEffect);
  fields.Object("goldTarget", _goldTarget);
  fields.Object("gemTarget", _gemTarget);
}

void RewardReceivedView::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<RewardReceivedScreenData>(data);
  if (!record) return;
  _screenData = *record;
  // A routine still waiting from an earlier showing would close this one too soon.
  StopRoutine(_routine);
  _routine = StartRoutine(Fly(), "RewardFlyIn");
}

// Plays one currency's flight. An amount of 100 gives a step of 20: each landing but the last adds
// 20, and the last sets 100, so rounding in the steps does not remain in the counter.
void RewardReceivedView::FlyOne(CurrencyFloatEffect* effect, engine::Transform* target, const RewardInfo& reward,
                                glm::vec3 start, CurrencyType type) {
  // Without an effect or a target nothing flies, and no signal is fired for that currency either.
  if (!effect || !target) return;
  const double amount = reward.RewardAmount;
  const double step = amount / kShares;
  effect->Play(start, target->Position(), glm::vec3(1), glm::vec3(1), {}, [this, type, amount, step](bool isLast) {
    if (_hapticSystem) _hapticSystem->VibrateLight();
    if (isLast) {
      _signalBus->Fire(UICurrencySetSignal{type, amount});
    } else {
      _signalBus->Fire(UICurrencyAddedSignal{type, step});
    }
  });
}

Routine RewardReceivedView::Fly() {
  // An empty optional means the stage paid none of this currency, so its flight is left out.
  if (_screenData.GoldReward) {
    FlyOne(_goldFloatEffect.Get(), _goldTarget.Get(), *_screenData.GoldReward, _screenData.GoldStartPos,
           CurrencyType::Gold);
  }
  if (_screenData.GemReward) {
    FlyOne(_gemFloatEffect.Get(), _gemTarget.Get(), *_screenData.GemReward, _screenData.GemStartPos, CurrencyType::Gem);
  }
  // The wait is counted from the launch, so the screen closes after the same time even when there
  // was nothing to fly.
  co_await Seconds(kCloseSeconds);
  Close();
}

}  // namespace stelvane
