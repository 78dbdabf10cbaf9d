#pragma once

#include <string_view>

#include "ui/result/game_result_screen.hpp"

namespace stelvane {

class SaveSystem;

struct GameWonSreenData {
  /// Not owned: the stage just won.
  const stelvane::StageInfo* StageInfo = nullptr;
  /// What the procedure paid already.
  double RewardGold = 0;
  double RewardGem = 0;
};

/// The won screen: the freed Quorath's video, the gold and gems of the stage and the offer to multiply them.
/// After a few stages it also asks, once, for a rating.
class GameWonScreen final : public GameResultScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/GameWonScreen";
  static constexpr std::string_view UIReviewFlagKey = "ui_review_flag";

  void OnShow(const ScreenData& data) override;

  void Describe(engine::Fields& fields) override;

 protected:
  void OnRewardShown() override;
  void GoHome(bool multiplied) override;

 private:
  GameWonSreenData _gameWonScreenData;
  Injected<SaveSystem> _saveSystem;
};

}  // namespace stelvane
