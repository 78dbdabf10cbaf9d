#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Random;
}

namespace engine::detail {

/// The offset of a punch at progress `t`, as a factor of the punch: `vibrato` swings, alternating sides,
/// fading linearly, the swings behind the start scaled by `elasticity`. 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity);

/// The random offsets a shake visits, in order; it starts and ends at no offset.
std::vector<glm::vec2> ShakePoints(Random& random, int vibrato, glm::vec2 strength, float randomness, bool fadeOut);
/// The offset at progress `t` along those points, evenly spaced in time.
glm::vec2 ShakeAt(const std::vector<glm::vec2>& points, float t);

}  // namespace engine::detail
