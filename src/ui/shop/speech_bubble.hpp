#pragma once

#include <string>

#include "engine/animation/tween.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class CanvasGroup;
class Label;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// The shopkeeper's speech bubble of the shop and the subscriptions: a line faded in, held, and faded out.
/// Its screen decides what to say and when; a hide takes the bubble away at once.
class SpeechBubble final : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHoldSeconds = 2;

  /// Fades the line in and waits for it, holds it, then starts the fade out without waiting for it.
  Routine Say(std::string text);
  void Hide();
  float Alpha() const;
  void Describe(engine::Fields& fields) override;

 private:
  void FadeTo(float alpha);

  Ref<engine::CanvasGroup> _cgDialog;
  Ref<engine::Label> _txtDialog;
  Injected<engine::TweenRunner> _tweens;
  engine::Tween _fade;
};

}  // namespace stelvane
