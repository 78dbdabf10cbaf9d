/*
 * Loops a linear back-and-forth tween on the anchored height of a rect transform. Awake records
 * the resting position that every OnEnable starts from, and OnDisable ends the tween.
 */
#include "ui/up_down_animation.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void UpDownAnimation::Describe(engine::Fields& fields) {
  fields.Value("time", _time);
  fields.Value("offset", _offset);
}

void UpDownAnimation::Awake() {
  _rtf = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (_rtf) _startPos = _rtf->AnchoredPosition();
}

void UpDownAnimation::OnEnable() {
  if (!_rtf) return;
  engine::RectTransform* rect = _rtf;
  // The last run may have stopped in mid-swing; starting from rest keeps the full range, for
  // example 50 to 70 with an offset of 20.
  rect->SetAnchoredPosition(_startPos);
  _tween = _tweens
               ->To<float>(
                   rect->GetHandle(), "anchoredY", [rect] { return rect->AnchoredPosition().y; },
                   [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); },
                   _startPos.y + _offset, _time)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void UpDownAnimation::OnDisable() {
  if (_tween.IsActive() && _tween.IsPlaying()) _tween.Kill();
}

}  // namespace stelvane
