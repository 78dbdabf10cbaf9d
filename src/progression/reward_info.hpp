#pragma once

#include "progression/economy_types.hpp"

namespace stelvane {

/// One reward as it is granted or shown. For a spell the amount holds the spell's id.
struct RewardInfo {
  ::stelvane::RewardType RewardType = ::stelvane::RewardType::None;
  double RewardAmount = 0;

  friend bool operator==(const RewardInfo&, const RewardInfo&) = default;
};

/// The item kind of a shop or pack row as the reward of the same kind; an unknown kind grants nothing.
constexpr RewardType RewardTypeOf(ItemType item) {
  switch (item) {
    case ItemType::Gold:
      return RewardType::Gold;
    case ItemType::Gem:
      return RewardType::Gem;
    case ItemType::Magic:
      return RewardType::Magic;
    default:
      return RewardType::None;
  }
}

}  // namespace stelvane
