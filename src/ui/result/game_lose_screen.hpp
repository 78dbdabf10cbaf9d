#pragma once

#include <cstdint>
#include <string_view>

#include "ui/result/game_result_screen.hpp"

namespace stelvane {

struct GameLoseScreenData {
  /// Not owned: the stage that was lost.
  const stelvane::StageInfo* StageInfo = nullptr;
  /// The share of the phase's progress that was left.
  float HpRatio = 0;
  /// What the procedure paid already for the part that was done.
  double RewardGold = 0;
  /// The phase in which the stage was lost.
  std::int32_t PhaseIndex = 0;
};

/// The lost screen: the Quorath of the phase that won, the gold earned so far and the offer to multiply it.
class GameLoseScreen final : public GameResultScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/GameLoseScreen";

  void OnShow(const ScreenData& data) override;

 protected:
  void GoHome(bool multiplied) override;

 private:
  GameLoseScreenData _gameLoseScreenData;
};

}  // namespace stelvane
