#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "platform/ad_service.hpp"
#include "platform/local/sheet.hpp"

namespace stelvane::platform {

/// The local house ad: a full-screen picture with a countdown and a close button that is always there. A
/// rewarded ad earns its reward when the countdown ends; closed before, it earns nothing.
class AdSheet final : public Sheet {
 public:
  static constexpr const char* kClose = "adClose";

  /// `closed` is the sheet's answer, told whether the reward was earned.
  AdSheet(AdFormat format, double seconds, glm::vec2 screen, std::function<void(bool rewardEarned)> closed);

  void Update(double seconds) override;
  void Tap(std::string_view name) override;
  void Draw(SheetPainter& painter) const override;
  std::vector<TappableRect> TappableRects() const override;

  double Remaining() const { return _remaining; }

 private:
  engine::RectF CloseRect() const;

  AdFormat _format;
  double _remaining;
  glm::vec2 _screen;
  float _unit;
  std::function<void(bool)> _closed;
};

}  // namespace stelvane::platform
