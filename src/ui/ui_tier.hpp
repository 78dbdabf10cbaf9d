#pragma once

#include <array>
#include <string_view>

namespace stelvane {

/// The three canvases every screen sits on. The value is the canvas's sorting order and the layer order its
/// screens hand to their nested canvases and renderers.
enum class UITier : int {
  TierA = 100,  // full screens
  TierB = 300,  // dialogs, panels and the toast
  TierC = 500,  // overlays above dialogs
};

inline constexpr std::array<UITier, 3> kUITiers = {UITier::TierA, UITier::TierB, UITier::TierC};

constexpr std::string_view NameOf(UITier tier) {
  switch (tier) {
    case UITier::TierA:
      return "TierA";
    case UITier::TierB:
      return "TierB";
    case UITier::TierC:
      return "TierC";
  }
  return "";
}

}  // namespace stelvane
