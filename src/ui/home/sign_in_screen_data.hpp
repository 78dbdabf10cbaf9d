#pragma once

#include <functional>

namespace stelvane {

/// What the sign-in screen is opened with: called once a day's reward is claimed, and when it closes.
struct SignInScreenData {
  std::function<void()> OnClaimed;
  std::function<void()> OnClosed;
};

}  // namespace stelvane
