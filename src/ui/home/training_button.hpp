#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

class TrainingSystem;
class RedPointSystem;

/// Home's door to the training ground; showing it brings the stored income up to date.
class TrainingButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "Training/TrainingScreen";

 protected:
  void OnEnable() override;
  void OnClick() override;

 private:
  Injected<TrainingSystem> _trainingSystem;
  Injected<RedPointSystem> _redPointSystem;
};

}  // namespace stelvane
