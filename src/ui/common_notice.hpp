#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/animation/tween.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
class RectTransform;
class TweenRunner;
}  // namespace engine

namespace stelvane {

struct CommonNoticeScreenData {
  std::string Notice;
};

/// The toast: a board with one line of text that slides down from the top and hides itself a moment later.
/// It hides without closing, so the manager keeps the one instance for the whole run.
class CommonNotice final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Common/CommonNotice";
  static constexpr float kShownY = 100;
  static constexpr float kSlideSeconds = 0.8f;
  static constexpr float kStaySeconds = 1;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;

  void Describe(engine::Fields& fields) override;

 private:
  void KillSlide();

  Ref<engine::Label> _text;
  Ref<engine::RectTransform> _boardRtf;
  CommonNoticeScreenData _screenData;
  glm::vec2 _sourcePos{0, 0};
  engine::Tween _tween;
  engine::Tween _hide;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
