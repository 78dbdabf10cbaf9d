#pragma once

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/scene/component.hpp"

namespace stelvane {

class BattlefieldSystem;

/// Tells a projectile that it has left the visible field. The field's rectangle is copied when the
/// component wakes; the report repeats every frame for as long as the projectile stays outside, so the
/// projectile must end itself once.
class MagicOutOfBoundary final : public engine::Component {
 public:
  engine::Event<>& OnOutOfBoundary() { return _onOutOfBoundary; }
  const engine::RectF& MoveBoundary() const { return _moveBoundary; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Injected<BattlefieldSystem> _battlefieldSystem;
  engine::Event<> _onOutOfBoundary;
  engine::RectF _moveBoundary;
};

}  // namespace stelvane
