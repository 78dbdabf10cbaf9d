/*
 * Drives the loading bar and its percentage with two separate tweens that share one random
 * duration and one end value. The first OnEnable starts them and OnDisable stops them; as _started
 * is never reset, enabling the screen again does not resume the fill.
 */
#include "ui/loading_screen.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"

namespace stelvane {

void LoadingScreen::Describe(engine::Fields& fields) {
  fields.Object("progress", _progress);
  fields.Object("progressText", _progressText);
  fields.Object("handleSlideArea", _handleSlideArea);
}

void LoadingScreen::OnEnable() {
  if (_started) return;  // only its first showing starts the fill
  _started = true;
  const float duration = 5 + _random->Range(0.0f, 5.0f);
  _textTween = _tweens->Value<float>(GetHandle(), 0, kEnd, duration, [label = _progressText](float value) {
    if (label) label->SetText(engine::FormatValue(value, "P2"));
  });
  if (!_progress) return;
  engine::Slider* slider = _progress.Get();
  _tweens
      ->To<float>(
          slider->GetHandle(), "value", [slider] { return slider->Value(); },
          [slider](float value) { slider->SetValue(value); }, kEnd, duration)
      .OnUpdate([slider, handle = _handleSlideArea] {
        // Keeps the handle hidden while the bar is at or below 0.03 of its range.
        if (handle) handle->SetActive(slider->Value() > kHandleShownAbove);
      });
}

void LoadingScreen::OnDisable() {
  if (_textTween.IsActive() && _textTween.IsPlaying()) _textTween.Kill();
  // The bar's tween belongs to the slider's handle and is not stored, so it is stopped through
  // that handle; the text tween is stopped through _textTween.
  if (_progress) _tweens->KillTweensOf(_progress->GetHandle());
}

}  // namespace stelvane
