/*
 * Moves an object along a velocity that each step first applies and then fades, until it is slow
 * enough to stop.
 */
#include "battle/minion/minion_push_handler.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.hpp"

namespace stelvane {

void MinionPushHandler::ApplyPush(glm::vec2 direction, float initialSpeed, float decayPerSecond) {
  const float length = glm::length(direction);
  // A direction too short to normalize gives no velocity, so the next step ends the push.
  _velocity = length > 1e-5f ? direction / length * initialSpeed : glm::vec2(0.0f);
  _decay = std::clamp(decayPerSecond, 0.0f, 1.0f);
  _pushing = true;
}

void MinionPushHandler::Step(float deltaTime) {
  if (!_pushing) return;
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(_velocity * deltaTime, 0.0f));
  // The exponent makes the fade independent of frame rate: with 0.25, two steps of 0.5 s halve the
  // speed twice, as one step of 1 s quarters it.
  _velocity *= std::pow(_decay, deltaTime);
  if (glm::dot(_velocity, _velocity) < 0.01f) Stop();
}

void MinionPushHandler::Stop() {
  _velocity = glm::vec2(0.0f);
  _pushing = false;
}

}  // namespace stelvane
