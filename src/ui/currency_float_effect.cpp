/*
 * Runs the fly-in as one routine over a copied coin list. Every live coin is first reset to the
 * start point, shown and scattered at once; a second loop then sends them off at intervals,
 * reporting through the two callbacks. The flights are tweens that finish on their own, so coins
 * are still in the air when the routine ends.
 */
#include "ui/currency_float_effect.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void CurrencyFloatEffect::Describe(engine::Fields& fields) { fields.Objects("floatObjs", _floatObjs); }

void CurrencyFloatEffect::Play(glm::vec3 startPosition, glm::vec3 targetPosition, glm::vec3 startScale,
                               glm::vec3 targetScale, StepAction onStepStart, StepAction onStepComplete) {
  StartRoutine(
      Fly(startPosition, targetPosition, startScale, targetScale, std::move(onStepStart), std::move(onStepComplete)),
      "coin fly-in");
}

// Parameters are taken by value because the routine outlives the call to Play; references would
// dangle after the first wait.
Routine CurrencyFloatEffect::Fly(glm::vec3 startPosition, glm::vec3 targetPosition, glm::vec3 startScale,
                                 glm::vec3 targetScale, StepAction onStepStart, StepAction onStepComplete) {
  // The list is copied: a coin destroyed meanwhile reads as null and is passed over.
  const std::vector<Ref<engine::Transform>> coins = _floatObjs;
  for (const auto& coin : coins) {
    if (!coin) continue;
    coin->SetLocalScale(startScale);
    coin->SetPosition(startPosition);
    coin->GetGameObject().SetActive(true);
    const glm::vec3 scattered(startPosition.x + _random->Range(-kScatter, kScatter),
                              startPosition.y + _random->Range(-kScatter, kScatter), startPosition.z);
    _tweens->Move(*coin, scattered, kScatterSeconds);
  }
  for (std::size_t i = 0; i < coins.size(); ++i) {
    // Coin i leaves about (i + 1) * 0.1 s in, so of ten coins the last leaves at 1.0 s and lands
    // at 1.8 s.
    co_await Seconds(kInterval);
    const Ref<engine::Transform> coin = coins[i];
    if (!coin) continue;
    const bool isLast = i + 1 == coins.size();
    if (onStepStart) onStepStart(isLast);
    _tweens->Move(*coin, targetPosition, kFlightSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([coin, isLast, onStepComplete] {
          if (coin) coin->GetGameObject().SetActive(false);
          if (onStepComplete) onStepComplete(isLast);
        });
    _tweens->Scale(*coin, targetScale, kFlightSeconds);
  }
}

}  // namespace stelvane
