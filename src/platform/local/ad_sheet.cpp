/*
 * Runs and paints a full-screen ad with a countdown. Update lowers the time left, Draw turns it
 * into the number and the status texts, and Tap reads it to decide whether a reward was earned.
 * Drawing and tapping take the button's rectangle from the same method, so what is seen and what
 * can be tapped agree.
 */
#include "platform/local/ad_sheet.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/local/sheet_painter.hpp"
#include "platform/local/sheet_strings.hpp"

namespace stelvane::platform {

// Lengths are written for a screen 1080 wide and scaled by _unit: a width of 540 gives 0.5, so 100
// becomes 50. Heights use the same factor, which keeps circles and texts in proportion.
AdSheet::AdSheet(AdFormat format, double seconds, glm::vec2 screen, std::function<void(bool)> closed)
    : _format(format), _remaining(seconds), _screen(screen), _unit(screen.x / 1080), _closed(std::move(closed)) {}

void AdSheet::Update(double seconds) { _remaining = std::max(0.0, _remaining - seconds); }

void AdSheet::Tap(std::string_view name) {
  if (name != kClose || Closed()) return;
  // The clamp in Update stops the time at zero, so a finished countdown passes this test. An
  // interstitial gives false however long it ran.
  const bool earned = _format == AdFormat::Rewarded && _remaining <= 0;
  // The lambda holds copies of the callback and the result, so it needs nothing from this sheet
  // when it runs.
  Answer([closed = _closed, earned] { closed(earned); });
  Close();
}

engine::RectF AdSheet::CloseRect() const { return {_screen.x - 170 * _unit, 50 * _unit, 130 * _unit, 130 * _unit}; }

std::vector<TappableRect> AdSheet::TappableRects() const { return {{kClose, CloseRect()}}; }

void AdSheet::Draw(SheetPainter& painter) const {
  const float u = _unit;
  const bool rewarded = _format == AdFormat::Rewarded;
  const bool done = _remaining <= 0;
  painter.Rect({0, 0, _screen.x, _screen.y}, SheetLook::kNight, SheetLook::kLand);
  // A few stars and a moon, so the ad is a picture and not an empty screen.
  for (int i = 0; i < 24; ++i) {
    // Position depends on the index alone, so the stars stay put from frame to frame: i = 3 gives
    // 1252 mod 1080 = 172 across and 240 + 789 = 1029 down, before scaling.
    const float x = std::fmod(static_cast<float>(i) * 397.f + 61.f, 1080.f) * u;
    const float y = (240.f + std::fmod(static_cast<float>(i) * 263.f, 1500.f)) * u;
    painter.Circle({x, y}, (3.f + static_cast<float>(i % 3) * 2.f) * u, SheetLook::kRim.WithAlpha(0.55f));
  }
  painter.Circle({_screen.x * 0.5f, 560 * u}, 200 * u, SheetLook::kGold.WithAlpha(0.15f));
  painter.Circle({_screen.x * 0.5f, 560 * u}, 172 * u, SheetLook::kGold.WithAlpha(0.25f));
  painter.Circle({_screen.x * 0.5f, 560 * u}, 150 * u, SheetLook::kGold);
  painter.Circle({_screen.x * 0.5f - 30 * u, 530 * u}, 90 * u, SheetLook::kGoldLit);
  // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only together with the finished
  // status.
  const int seconds = static_cast<int>(std::ceil(_remaining));
  painter.Text(fmt::format("{}", seconds), {_screen.x * 0.5f - 150 * u, 410 * u, 300 * u, 300 * u}, 140 * u);

  painter.Text(SheetStrings::kAdTag, {40 * u, 50 * u, 500 * u, 130 * u}, SheetLook::kRowTextSize * u,
               engine::HorizontalAlignment::Left, SheetLook::kCream);
  painter.Text(SheetStrings::kAdTitle, {100 * u, 790 * u, 880 * u, 130 * u}, SheetLook::kTitleSize * 1.2f * u);
  const engine::RectF panel{100 * u, 960 * u, 880 * u, 380 * u};
  painter.Panel(panel, SheetLook::kDialogCorner * u);
  painter.Text(SheetStrings::kAdBody,
               {panel.x + 50 * u, panel.y + 40 * u, panel.width - 100 * u, panel.height - 80 * u},
               SheetLook::kRowTextSize * u);

  std::string status;
  if (done) {
    status = rewarded ? SheetStrings::kAdRewardEarned : SheetStrings::kAdDone;
  } else {
    status =
        fmt::format(fmt::runtime(rewarded ? SheetStrings::kAdRewardCountdown : SheetStrings::kAdCountdown), seconds);
  }
  painter.Text(status, {100 * u, 1440 * u, 880 * u, 110 * u}, SheetLook::kTitleSize * u,
               engine::HorizontalAlignment::Center, done && rewarded ? SheetLook::kLeaf : engine::Color::White());
  if (rewarded && !done)
    painter.Text(SheetStrings::kAdEarlyWarning, {100 * u, 1560 * u, 880 * u, 80 * u}, SheetLook::kSmallTextSize * u,
                 engine::HorizontalAlignment::Center, SheetLook::kCream);

  const engine::RectF close = CloseRect();
  painter.Button(close, SheetLook::kClose, SheetStrings::kAdClose, 80 * u);
}

}  // namespace stelvane::platform
