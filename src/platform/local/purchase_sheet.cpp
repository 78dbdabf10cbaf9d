/*
 * Lays out a dialog with two buttons and turns the first valid tap into one queued answer. Drawing
 * and touch share the same rectangle methods, so a button is hit where it is seen.
 */
#include "platform/local/purchase_sheet.hpp"

#include "platform/local/sheet_painter.hpp"
#include "platform/local/sheet_strings.hpp"

namespace stelvane::platform {

// `_unit` scales the 1080-wide layout: a screen 540 wide gives 0.5, and the 880-wide panel becomes
// 440.
PurchaseSheet::PurchaseSheet(Offer offer, glm::vec2 screen, std::function<void(bool)> answered)
    : _offer(std::move(offer)), _screen(screen), _unit(screen.x / 1080), _answered(std::move(answered)) {}

void PurchaseSheet::Tap(std::string_view name) {
  // Once closed, further taps are ignored, so the buyer's answer is given only once.
  if (Closed() || (name != kConfirm && name != kCancel)) return;
  // Captures copies and not `this`, because the answer may run after the sheet is gone.
  Answer([answered = _answered, confirmed = name == kConfirm] { answered(confirmed); });
  Close();
}

engine::RectF PurchaseSheet::PanelRect() const {
  // Anchored to the bottom edge: on 1080 by 1920 the panel runs from y 920 to 1820, leaving 100
  // units below and at each side.
  return {100 * _unit, _screen.y - 1000 * _unit, 880 * _unit, 900 * _unit};
}

engine::RectF PurchaseSheet::CancelRect() const {
  const engine::RectF panel = PanelRect();
  return {panel.x + 50 * _unit, panel.Bottom() - 230 * _unit, 370 * _unit, 164 * _unit};
}

engine::RectF PurchaseSheet::ConfirmRect() const {
  const engine::RectF panel = PanelRect();
  // 420 is the width of 370 plus the margin of 50, which mirrors the cancel button and leaves 40
  // units between them.
  return {panel.Right() - 420 * _unit, panel.Bottom() - 230 * _unit, 370 * _unit, 164 * _unit};
}

std::vector<TappableRect> PurchaseSheet::TappableRects() const {
  return {{kConfirm, ConfirmRect()}, {kCancel, CancelRect()}};
}

void PurchaseSheet::Draw(SheetPainter& painter) const {
  const float u = _unit;
  // Comes first, so it dims the game but not the panel.
  painter.Rect({0, 0, _screen.x, _screen.y}, SheetLook::kInk.WithAlpha(0.6f), SheetLook::kInk.WithAlpha(0.75f));
  const engine::RectF panel = PanelRect();
  painter.Panel(panel, SheetLook::kDialogCorner * u);
  painter.Text(SheetStrings::kStoreTitle, {panel.x + 40 * u, panel.y + 30 * u, panel.width - 80 * u, 100 * u},
               SheetLook::kTitleSize * u);

  const engine::RectF row{panel.x + 50 * u, panel.y + 150 * u, panel.width - 100 * u, 300 * u};
  painter.RoundedRect(row, 22 * u, SheetLook::kWell, SheetLook::kWell);
  painter.Text(_offer.title, {row.x + 30 * u, row.y + 20 * u, row.width - 60 * u, 80 * u},
               SheetLook::kTitleSize * 0.8f * u);
  painter.Text(_offer.description, {row.x + 30 * u, row.y + 105 * u, row.width - 60 * u, 90 * u},
               SheetLook::kSmallTextSize * u, engine::HorizontalAlignment::Center, SheetLook::kCream);
  painter.Text(_offer.priceText, {row.x + 30 * u, row.y + 195 * u, row.width - 60 * u, 90 * u},
               SheetLook::kTitleSize * u, engine::HorizontalAlignment::Center, SheetLook::kGold);

  painter.Text(SheetStrings::kStoreNotice, {panel.x + 40 * u, panel.y + 480 * u, panel.width - 80 * u, 120 * u},
               SheetLook::kRowTextSize * u, engine::HorizontalAlignment::Center, SheetLook::kRim);
  painter.Button(CancelRect(), SheetLook::kSecondary, SheetStrings::kStoreCancel, SheetLook::kButtonTextSize * u);
  painter.Button(ConfirmRect(), SheetLook::kPrimary, SheetStrings::kStoreConfirm, SheetLook::kButtonTextSize * u);
}

}  // namespace stelvane::platform
