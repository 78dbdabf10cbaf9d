#pragma once

#include "engine/core/color.hpp"

namespace stelvane::platform {

/// A colour written as 0xRRGGBB.
constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
          static_cast<float>(rgb & 0xFF) / 255.f, alpha};
}

/// The game's colours as the sheets use them, so a sheet looks like the rest of the game.
struct SheetLook {
  static constexpr engine::Color kInk = Hex(0x160F3A);
  static constexpr engine::Color kNight = Hex(0x12143F);
  static constexpr engine::Color kLand = Hex(0x1B3A5C);
  static constexpr engine::Color kCloud = Hex(0x343C88);
  static constexpr engine::Color kWell = Hex(0x1C1750);
  static constexpr engine::Color kPanel = Hex(0x2B2470);
  static constexpr engine::Color kPanelLit = Hex(0x453BA0);
  static constexpr engine::Color kGoldLit = Hex(0xFFF0A8);
  static constexpr engine::Color kGold = Hex(0xFFC83D);
  static constexpr engine::Color kGoldShade = Hex(0xE08A1E);
  static constexpr engine::Color kCream = Hex(0xFFF6E0);
  static constexpr engine::Color kRim = Hex(0x9FF3FF);
  static constexpr engine::Color kLeaf = Hex(0x5FD64A);
  static constexpr engine::Color kAlert = Hex(0xF0384A);

  /// A button's layers, from its face to its lip beneath.
  struct Button {
    engine::Color face, gloss, lip;
  };
  static constexpr Button kPrimary{Hex(0xFFB52E), Hex(0xFFD75A), Hex(0xC96A14)};
  static constexpr Button kSecondary{Hex(0x3590F5), Hex(0x5DB6FF), Hex(0x1F4FB8)};
  static constexpr Button kVideo{Hex(0x45C23E), Hex(0x74E05A), Hex(0x22823A)};
  static constexpr Button kClose{Hex(0xF0384A), Hex(0xFF6B78), Hex(0xA81E32)};

  // Sizes on the 1080-wide canvas.
  static constexpr float kOutline = 7;
  static constexpr float kDialogCorner = 52;
  static constexpr float kButtonCorner = 32;
  static constexpr float kTitleSize = 58;
  static constexpr float kButtonTextSize = 44;
  static constexpr float kRowTextSize = 38;
  static constexpr float kSmallTextSize = 30;
};

}  // namespace stelvane::platform
