/*
 * Sizes a minion as its origin scale times one plus the sum of its buffs. A change to a buff or to
 * the origin rebuilds the scale from these inputs, so no rounding errors pile up as buffs come and
 * go.
 */
#include "battle/minion/minion_scale_handler.hpp"

#include <algorithm>

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MinionScaleHandler::AddBuff(MinionBuffType type, float multiplier) {
  auto it =
      std::find_if(_buffs.begin(), _buffs.end(), [type](const MinionBuff& buff) { return buff.BuffType == type; });
  if (it != _buffs.end()) {
    // Buffs of one type add up in a single entry: two of 0.2 make 0.4, and RemoveBuff takes off
    // both.
    it->Multiplier += multiplier;
  } else {
    _buffs.push_back({type, multiplier});
  }
  Recompute();
}

void MinionScaleHandler::RemoveBuff(MinionBuffType type) {
  std::erase_if(_buffs, [type](const MinionBuff& buff) { return buff.BuffType == type; });
  Recompute();
}

void MinionScaleHandler::UpdateOriginScale(float scale) {
  _originScale = scale;
  Recompute();
}

void MinionScaleHandler::Initialize(float scale) {
  _originScale = scale;
  _buffs.clear();
}

void MinionScaleHandler::ApplyScale(float scaleRate) {
  if (scaleRate > 0) {
    AddBuff(MinionBuffType::SizeGrowByItem, scaleRate);
  } else {
    RemoveBuff(MinionBuffType::SizeGrowByItem);
  }
}

void MinionScaleHandler::PunchScale() {
  _hitTween.Kill();
  // A punch cut short leaves the object at some in-between size, so the next one starts again from
  // the true scale.
  GetTransform().SetLocalScale({_currentScale, _currentScale, 1});
  const float punch = _currentScale * 0.1f;
  _hitTween = _tweens->PunchScale(GetTransform(), {punch, punch, punch}, 0.1f, 1, 1);
}

void MinionScaleHandler::OnDestroy() { _hitTween.Kill(); }

void MinionScaleHandler::Recompute() {
  float sum = 0;
  for (const MinionBuff& buff : _buffs) sum += buff.Multiplier;
  // With origin 2 and buffs of 0.5 and 0.25 this gives 2 * 1.75 = 3.5.
  _currentScale = _originScale * (1 + sum);
  GetTransform().SetLocalScale({_currentScale, _currentScale, 1});
}

}  // namespace stelvane
