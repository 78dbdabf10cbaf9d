#pragma once

namespace stelvane::platform {

/// Every word the local sheets show, in English, in one place until they move to the language files.
struct SheetStrings {
  static constexpr const char* kAdTag = "House ad";
  static constexpr const char* kAdTitle = "The night sky is wide";
  static constexpr const char* kAdBody =
      "This test build plays its own short ad here. No advertiser is involved and nothing leaves this computer.";
  /// Placeholder: the seconds left.
  static constexpr const char* kAdRewardCountdown = "Reward in {}";
  static constexpr const char* kAdCountdown = "Ad ends in {}";
  static constexpr const char* kAdRewardEarned = "Reward earned!";
  static constexpr const char* kAdDone = "Thanks for watching";
  static constexpr const char* kAdEarlyWarning = "Closing now forfeits the reward";
  static constexpr const char* kAdClose = "\u00D7";

  static constexpr const char* kStoreTitle = "Confirm purchase";
  static constexpr const char* kStoreNotice = "Test store: no money is taken.";
  static constexpr const char* kStoreConfirm = "Buy";
  static constexpr const char* kStoreCancel = "Cancel";
};

}  // namespace stelvane::platform
