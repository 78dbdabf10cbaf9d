#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class GameObject;
}  // namespace engine

namespace stelvane {

/// A preview's beam: its parts light up when it fires and go out once it has been on for its time.
class MagicShowLaserBeam final : public engine::Component {
 public:
  static constexpr float DamageInterval = 1.8f;

  void Fire();
  bool IsOn() const { return _on; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool on);

  std::vector<Ref<engine::GameObject>> _effects;
  Injected<engine::FrameClock> _clock;
  float _activeTime = 0;
  bool _on = false;
};

}  // namespace stelvane
