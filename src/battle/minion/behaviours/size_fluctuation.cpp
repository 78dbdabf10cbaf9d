/*
 * Swells and shrinks the minion by moving the origin scale of its scale handler in an endless
 * routine. The scale remembered at the start of a life is the base for both ends of the cycle, so
 * errors do not build up.
 */
#include "battle/minion/behaviours/size_fluctuation.hpp"

#include <algorithm>

#include "battle/minion/minion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"

namespace stelvane {

void SizeFluctuation::Describe(engine::Fields& fields) {
  fields.Value("scaleInterval", _scaleInterval);
  fields.Value("scaleDuration", _scaleDuration);
  fields.Value("scaleFactor", _scaleFactor);
}

void SizeFluctuation::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _scaleHandler = &minion.ScaleHandler();
}

void SizeFluctuation::OnEnableBehavior() {
  _rememberedScale = _scaleHandler->OriginScale();
  Stop();
  _routine = StartRoutine(Cycle(), "SizeFluctuation");
}

void SizeFluctuation::OnDisableBehavior() {
  Stop();
  // The routine may have been stopped half swollen, so the base is put back.
  _scaleHandler->UpdateOriginScale(_rememberedScale);
}

void SizeFluctuation::Stop() {
  if (_routine) StopRoutine(*_routine);
  _routine.reset();
}

Routine SizeFluctuation::Cycle() {
  while (true) {
    co_await Seconds(_scaleInterval);
    co_await EaseTo(_rememberedScale * _scaleFactor, _scaleDuration, 5);
    co_await Seconds(_scaleDuration);
    co_await EaseTo(_rememberedScale, 1, 10);
  }
}

Routine SizeFluctuation::EaseTo(float target, float seconds, float rate) {
  float elapsed = 0;
  while (elapsed < seconds) {
    const float dt = _clock->DeltaTime();
    const float origin = _scaleHandler->OriginScale();
    // From 1 towards 1.2 at rate 5, a 0.02 s frame covers a tenth of the gap and gives 1.02. The
    // cap stops a long frame from overshooting.
    _scaleHandler->UpdateOriginScale(origin + (target - origin) * std::min(1.0f, dt * rate));
    co_await NextFrame();
    elapsed += _clock->DeltaTime();
  }
  // Easing only nears the target, so the last step sets it exactly.
  _scaleHandler->UpdateOriginScale(target);
}

}  // namespace stelvane
