#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class TweenRunner;
}

namespace stelvane {

enum class MinionBuffType : int { None = 0, SizeGrowByHitting = 1, SizeGrowByItem = 2 };

struct MinionBuff {
  MinionBuffType BuffType = MinionBuffType::None;
  float Multiplier = 0;
};

/// A minion's size: its origin scale grown by additive buffs, one entry per kind, and the punch of a hit.
/// The object's local scale is (current, current, 1) after every change.
class MinionScaleHandler final : public engine::Component {
 public:
  float OriginScale() const { return _originScale; }
  float CurrentScale() const { return _currentScale; }
  const std::vector<MinionBuff>& Buffs() const { return _buffs; }

  void AddBuff(MinionBuffType type, float multiplier);
  /// Recomputes the scale even when there was no such buff.
  void RemoveBuff(MinionBuffType type);
  void UpdateOriginScale(float scale);
  /// For a new life: the origin scale, no buffs, and nothing recomputed yet.
  void Initialize(float scale);
  /// The item's size effect: a rate above 0 grows, any other takes the growth off.
  void ApplyScale(float scaleRate);
  void PunchScale();

 protected:
  void OnDestroy() override;

 private:
  void Recompute();

  Injected<engine::TweenRunner> _tweens;
  float _originScale = 1;
  float _currentScale = 1;
  std::vector<MinionBuff> _buffs;
  engine::Tween _hitTween;
};

}  // namespace stelvane
