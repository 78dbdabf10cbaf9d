#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace engine {
class Collider;
class ContactSystem;
}  // namespace engine

namespace stelvane {

class Minion;

/// The minions around a point, as the behaviours that act on their neighbours see them: a circle query of the
/// enemies' layer that takes at most `MaxColliders` colliders, of which only those of objects tagged as minions
/// count. The boss shares the layer, so the tag is what keeps it out.
class NearbyMinions {
 public:
  static constexpr std::size_t MaxColliders = 10;
  static constexpr const char* MinionTag = "Minion";

  /// Finds the minions, each once, and returns how many; `Found` lists them until the next search.
  std::size_t Find(engine::ContactSystem& contacts, glm::vec2 centre, float radius);
  const std::vector<Minion*>& Found() const { return _minions; }

 private:
  std::vector<engine::Collider*> _colliders;
  std::vector<Minion*> _minions;
};

}  // namespace stelvane
