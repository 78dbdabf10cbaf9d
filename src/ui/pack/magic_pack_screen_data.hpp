#pragma once

#include <functional>

namespace stelvane {

/// What the spell pack's pop-up is told.
struct MagicPackScreenData {
  std::function<void()> OnClosed;
};

}  // namespace stelvane
