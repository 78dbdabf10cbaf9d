#pragma once

namespace stelvane {

/// Which catalogue, thresholds and screens a player gets. Every player starts as `UserA` and becomes
/// `UserB` for good once an attribution or deferred link says the install came from a campaign.
enum class UserType {
  UserA = 0,
  UserB = 1,
};

}  // namespace stelvane
