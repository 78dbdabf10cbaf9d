#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class RectTransform;
}  // namespace engine

namespace stelvane {

/// The multiplier of a result screen: a pointer that sweeps to and fro over five bands, the middle one
/// worth five times the reward. The player stops it by claiming.
class Scoreboard final : public engine::Component {
 public:
  /// The multiplier under the pointer's x, from 1 to 5. A value exactly on a band's edge counts 1.
  static int ScoreAt(float x);

  int Score() const;
  void Stop() { _stopped = true; }
  void Resume() { _stopped = false; }
  bool Stopped() const { return _stopped; }

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Ref<engine::RectTransform> _pointer;
  /// Units a second.
  float _speed = 100;
  /// How far the pointer swings from where it starts.
  float _maxDistance = 260;
  float _targetPosition = 0;
  bool _movingRight = true;
  bool _stopped = false;
  Injected<engine::FrameClock> _clock;
};

}  // namespace stelvane
