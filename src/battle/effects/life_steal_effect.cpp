/*
 * Stretches a beam between two transforms: Awake gathers the line and particle components once,
 * and each Show moves the line ends, turns the object and resizes the emission, so Awake has to
 * come first.
 */
#include "battle/effects/life_steal_effect.hpp"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void LifeStealEffect::Describe(engine::Fields& fields) {
  fields.Objects("lines", _lines);
  fields.Objects("particles", _particles);
}

void LifeStealEffect::Awake() {
  for (const auto& line : _lines) {
    if (line) _lineParts.push_back(line.Get());
  }
  for (const auto& particles : _particles) {
    if (particles) _particleParts.push_back(particles.Get());
  }
  // The test is on the named list, not on the pointers gathered from it, so a list holding only
  // empty entries does not start the search.
  if (_lines.empty()) GetGameObject().GetComponentsInChildren(_lineParts, true);
  if (_particles.empty()) GetGameObject().GetComponentsInChildren(_particleParts, true);
}

void LifeStealEffect::Show(const engine::Transform& source, const engine::Transform& target) {
  const glm::vec3 from = source.Position();
  const glm::vec3 to = target.Position();
  const glm::vec2 along{to.x - from.x, to.y - from.y};
  const float distance = glm::length(along);
  // Particles leave along the object's up direction, so up points from the source to the target and the
  // emission covers the whole beam.
  if (distance > 0) GetTransform().SetRotation(std::atan2(-along.x, along.y) * 180.0f / 3.14159265f);
  for (engine::LineRenderer* line : _lineParts) line->SetPositions({{to.x, to.y}, {from.x, from.y}});
  for (engine::ParticleSystem* particles : _particleParts) particles->Settings().shapeLength = distance;
}

}  // namespace stelvane
