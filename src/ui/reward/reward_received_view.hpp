#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class SignalBus;
class Transform;
}  // namespace engine

namespace stelvane {

class CurrencyFloatEffect;
class HapticSystem;
enum class CurrencyType : int;

/// A stage's pay arriving home: coins fly from the result screen's icons into the gold and gem counters,
/// each landing raising the counter by its share and the last one setting it to the whole; the screen
/// closes itself a moment later.
class RewardReceivedView final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "RewardReceivedScreen";
  static constexpr int kShares = 5;
  static constexpr float kCloseSeconds = 1.5f;

  void OnShow(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

 private:
  Routine Fly();
  void FlyOne(CurrencyFloatEffect* effect, engine::Transform* target, const RewardInfo& reward, glm::vec3 start,
              CurrencyType type);

  Ref<CurrencyFloatEffect> _goldFloatEffect;
  Ref<CurrencyFloatEffect> _gemFloatEffect;
  Ref<engine::Transform> _goldTarget;
  Ref<engine::Transform> _gemTarget;
  Injected<HapticSystem> _hapticSystem{kOptional};
  Injected<engine::SignalBus> _signalBus;
  RewardReceivedScreenData _screenData;
  RoutineId _routine{};
};

}  // namespace stelvane
