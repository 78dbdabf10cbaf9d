/*
 * Plays a toast as a chain: OnShow resets the board, a tween slides it into place, and the tween's
 * completion schedules the hide. A new toast can arrive at any point, so both earlier steps are
 * killed before the chain restarts.
 */
#include "ui/common_notice.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void CommonNotice::Describe(engine::Fields& fields) {
  fields.Object("text", _text);
  fields.Object("boardRtf", _boardRtf);
}

void CommonNotice::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  // Read once, before a slide has moved the board. In OnShow it could pick up the place where the
  // last slide ended.
  if (_boardRtf) _sourcePos = _boardRtf->AnchoredPosition();
}

void CommonNotice::KillSlide() {
  if (_tween.IsActive() && _tween.IsPlaying()) _tween.Kill();
}

void CommonNotice::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<CommonNoticeScreenData>(data);
  if (!record) return;
  _screenData = *record;
  KillSlide();
  // The hide that an earlier toast scheduled would cut this one short.
  _hide.Kill();
  GetGameObject().SetActive(true);
  if (_text) _text->SetText(_screenData.Notice);
  if (!_boardRtf) return;
  engine::RectTransform* board = _boardRtf.Get();
  board->SetAnchoredPosition(_sourcePos);
  // Drives only y and reads x back at each step. Unscaled time keeps the toast moving when game
  // time is slowed or stopped.
  _tween = _tweens
               ->To<float>(
                   board->GetHandle(), "anchoredY", [board] { return board->AnchoredPosition().y; },
                   [board](float y) { board->SetAnchoredPosition({board->AnchoredPosition().x, y}); }, kShownY,
                   kSlideSeconds)
               .SetEase(engine::Ease::OutQuint)
               .SetUnscaled()
               .OnComplete([this] {
                 // Scheduled at the slide's end, so a toast lasts about 0.8 + 1 = 1.8 seconds.
                 _hide = _tweens->DelayedCall(GetHandle(), kStaySeconds, [this] { GetGameObject().SetActive(false); })
                             .SetUnscaled();
               });
}

void CommonNotice::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  KillSlide();
}

}  // namespace stelvane
