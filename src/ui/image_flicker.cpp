/*
 * Plays a looping fade on the canvas group found in Awake, held in one sequence so that a new
 * StartFlicker replaces the one still playing. Without a canvas group StartFlicker returns before
 * it builds anything, and onComplete is not called.
 */
#include "ui/image_flicker.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace stelvane {

void ImageFlicker::Describe(engine::Fields& fields) {
  fields.Value("flickerDuration", _flickerDuration);
  fields.Value("loopCount", _loopCount);
}

void ImageFlicker::Awake() { _cgImg = GetComponent<engine::CanvasGroup>(); }

void ImageFlicker::StartFlicker(std::function<void()> onComplete) {
  if (_flickerSequence.IsActive() && _flickerSequence.IsPlaying()) _flickerSequence.Kill();
  if (!_cgImg) return;
  engine::CanvasGroup* group = _cgImg.Get();
  group->SetAlpha(0);
  auto get = [group] { return group->Alpha(); };
  auto set = [group](float alpha) { group->SetAlpha(alpha); };
  _flickerSequence = _tweens->CreateSequence(GetHandle());
  // One loop is a fade up followed by a fade down, each lasting _flickerDuration: with 0.5 seconds
  // and 3 loops, the flicker takes 3 seconds.
  _flickerSequence.Append(_tweens->Fade(group->GetHandle(), get, set, 1, _flickerDuration))
      .Append(_tweens->Fade(group->GetHandle(), get, set, 0, _flickerDuration));
  _flickerSequence.SetLoops(_loopCount);
  if (onComplete) _flickerSequence.OnComplete(std::move(onComplete));
}

void ImageFlicker::StopFlicker() {
  if (_flickerSequence.IsActive()) _flickerSequence.Kill();
}

}  // namespace stelvane
