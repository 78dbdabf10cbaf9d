#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Random;
class Transform;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// The coin fly-in: the coins of the template scatter around a start point, then fly one after another into a
/// counter, telling the caller as each starts and lands (the flag is true for the last coin).
class CurrencyFloatEffect final : public engine::Component {
 public:
  using StepAction = std::function<void(bool isLast)>;

  static constexpr float kScatter = 0.25f;
  static constexpr float kScatterSeconds = 0.2f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kFlightSeconds = 0.8f;

  /// Positions and scales in world space.
  void Play(glm::vec3 startPosition, glm::vec3 targetPosition, glm::vec3 startScale, glm::vec3 targetScale,
            StepAction onStepStart = {}, StepAction onStepComplete = {});

  std::size_t CoinCount() const { return _floatObjs.size(); }

  void Describe(engine::Fields& fields) override;

 private:
  Routine Fly(glm::vec3 startPosition, glm::vec3 targetPosition, glm::vec3 startScale, glm::vec3 targetScale,
              StepAction onStepStart, StepAction onStepComplete);

  std::vector<Ref<engine::Transform>> _floatObjs;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Random> _random;
};

}  // namespace stelvane
