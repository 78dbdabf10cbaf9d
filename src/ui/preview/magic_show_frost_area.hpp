#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class TweenRunner;
}

namespace stelvane {

/// One area of a preview's loop: it rises from the shoot point for a while and goes out.
class MagicShowFrostArea final : public engine::Component {
 public:
  static constexpr float RiseHeight = 10;
  static constexpr float RiseSeconds = 2.5f;

  void StartMove();

 protected:
  void OnDisable() override;

 private:
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
