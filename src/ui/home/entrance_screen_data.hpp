#pragma once

#include <functional>

namespace stelvane {

// What the home entrances hand the feature screens they open. Each screen reads its own record; a callback
// left empty is not called.

struct MagicPackScreenData {
  std::function<void()> OnClosed;
};

struct SubscriptionScreenData {
  std::function<void()> OnClosed;
};

struct TrainingScreenData {
  std::function<void()> OnClosed;
};

}  // namespace stelvane
