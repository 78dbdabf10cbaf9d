/*
 * Runs an endless tween between the scale found in Awake and a multiple of it, for as long as the
 * component is enabled.
 */
#include "ui/scale_pulse_effect.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void ScalePulseEffect::Describe(engine::Fields& fields) {
  fields.Value("targetScaleFactor", _targetScaleFactor);
  fields.Value("duration", _duration);
  fields.Value("easeType", _easeType);
}

void ScalePulseEffect::Awake() { _originalScale = GetTransform().LocalScale(); }

void ScalePulseEffect::OnEnable() {
  // With the defaults, a scale of 1 grows to 1.2 in half a second and returns in the next. A loop
  // count of -1 never ends, so OnDisable has to kill the tween.
  _scaleTween = _tweens->Scale(GetTransform(), _originalScale * _targetScaleFactor, _duration)
                    .SetEase(_easeType)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScalePulseEffect::OnDisable() {
  if (_scaleTween.IsActive()) _scaleTween.Kill();
  // Without this the next OnEnable would start from a half-grown size and swing back to that
  // instead of the original.
  GetTransform().SetLocalScale(_originalScale);
}

}  // namespace stelvane
