#pragma once

#include <string_view>

namespace stelvane {

/// The features that may be used a limited number of times a day. Their names go into the save keys.
enum class DailyFlagScene {
  None = 0,
  FreeGems = 1,
  TrainingQuickCollect = 2,
  AddStaminaPointByAd = 3,
  ResourceVipDailyReward = 4,
  BattleVipDailyReward = 5,
  DailyTaskOpened = 6,
};

constexpr std::string_view NameOf(DailyFlagScene scene) {
  switch (scene) {
    case DailyFlagScene::None:
      return "None";
    case DailyFlagScene::FreeGems:
      return "FreeGems";
    case DailyFlagScene::TrainingQuickCollect:
      return "TrainingQuickCollect";
    case DailyFlagScene::AddStaminaPointByAd:
      return "AddStaminaPointByAd";
    case DailyFlagScene::ResourceVipDailyReward:
      return "ResourceVipDailyReward";
    case DailyFlagScene::BattleVipDailyReward:
      return "BattleVipDailyReward";
    case DailyFlagScene::DailyTaskOpened:
      return "DailyTaskOpened";
  }
  return "None";
}

}  // namespace stelvane
