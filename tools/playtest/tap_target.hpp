#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace playtest {

class InterfaceView;

/// Where a tap goes, or why it cannot go there.
struct TapTarget {
  std::string path;  // the object meant
  glm::vec2 point{0, 0};
  std::string error;  // empty when the tap may go ahead

  explicit operator bool() const { return error.empty(); }
};

/// Finds the front-most active object whose path ends with `path` and the centre of its box. Fails when no
/// such object is on the screen, or when a touch there would reach something that is neither that object
/// nor inside it: a tap must land as a player's finger would.
TapTarget FindTapTarget(const engine::Scene& scene, const InterfaceView& view, std::string_view path);

}  // namespace playtest
