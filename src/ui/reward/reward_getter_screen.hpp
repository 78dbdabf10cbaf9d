#pragma once

#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

class CurrencySystem;
class RewardPanel;
class UIButton;

/// The overlay that shows rewards just granted: they scale in, then a tap anywhere closes it and the
/// currency counters catch up with the balances the grants changed silently.
class RewardGetterScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Reward/RewardGetterScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Close() override;
  void Describe(engine::Fields& fields) override;

  /// Whether the rewards have scaled in and a tap closes the overlay.
  bool IsReady() const;

 private:
  void Ready();

  Ref<engine::GameObject> _txtTapToContinue;
  Ref<UIButton> _btnContinue;
  std::vector<Ref<RewardPanel>> _rewardPanels;
  Injected<CurrencySystem> _currencySystem;
  Injected<engine::Log> _log;
  RewardGetterScreenData _screenData;
  Ref<RewardPanel> _currentPanel;
  bool _closing = false;
};

}  // namespace stelvane
