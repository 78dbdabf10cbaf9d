#pragma once

#include <nlohmann/json.hpp>

#include "framework/engine_names.hpp"

namespace stelvane {

class UserSystem;

/// The super properties that change during a run, asked for at each tracked event: whether the player came
/// through a campaign ("DeeplinkId" 1 for `UserB`, else 0) and the user id.
class DynamicProp {
 public:
  /// The same dictionary at every call, refilled from the user's current type and id.
  const nlohmann::json& GetDynamicSuperProperties();

 private:
  Injected<UserSystem> _userSystem;
  nlohmann::json _param = nlohmann::json::object();
};

}  // namespace stelvane
