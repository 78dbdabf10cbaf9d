/*
 * Drives the bubble's alpha with one tween at a time: each fade kills the one before it, so two
 * never pull the alpha in different directions.
 */
#include "ui/shop/speech_bubble.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"

namespace stelvane {

void SpeechBubble::Describe(engine::Fields& fields) {
  fields.Object("cgDialog", _cgDialog);
  fields.Object("txtDialog", _txtDialog);
}

void SpeechBubble::FadeTo(float alpha) {
  _fade.Kill();
  engine::CanvasGroup* group = _cgDialog.Get();
  if (!group) return;
  // The tween's callbacks hold this Ref instead of the raw pointer, so a group destroyed during a
  // fade is no longer touched.
  Ref<engine::CanvasGroup> ref(group);
  _fade = _tweens->Fade(
      group->GetHandle(), [ref] { return ref ? ref->Alpha() : 0.0f; },
      [ref](float value) {
        if (ref) ref->SetAlpha(value);
      },
      alpha, kFadeSeconds);
}

Routine SpeechBubble::Say(std::string text) {
  if (_txtDialog) _txtDialog->SetText(std::move(text));
  FadeTo(1);
  co_await Until([this] { return !_fade.IsActive(); });
  co_await Seconds(kHoldSeconds);
  FadeTo(0);
}

void SpeechBubble::Hide() {
  // A tween left running would write its own alpha over the 0 set next.
  _fade.Kill();
  if (_cgDialog) _cgDialog->SetAlpha(0);
}

float SpeechBubble::Alpha() const { return _cgDialog ? _cgDialog->Alpha() : 0; }

}  // namespace stelvane
