#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {
class Collider;
class ContactSystem;
}  // namespace engine

namespace stelvane {

class AttackableTarget;

/// The enemy targets inside an area of a spell, found anew by a query of the enemies' layer. A listed target
/// may die at any moment, in the middle of a damage tick too: a kill sends its minion back to its pool,
/// which ends the life that the list refers to, so every walk skips and drops what no longer lives.
class TargetsInRange {
 public:
  /// Colliders taken from one query; more are ignored for that query.
  static constexpr std::size_t MaxColliders = 100;

  /// Lists, once each, the targets of group `Enemy` or `All` whose colliders overlap the circle.
  void Collect(engine::ContactSystem& contacts, glm::vec2 centre, float radius);
  /// As `Collect`, for an upright box of `size` around `centre`.
  void CollectBox(engine::ContactSystem& contacts, glm::vec2 centre, glm::vec2 size);
  /// Lists, once, a target of group `Enemy` or `All` that came into the area; false for any other.
  bool Add(AttackableTarget* target);
  void Clear() { _targets.clear(); }
  void Remove(const AttackableTarget* target);
  bool Contains(const AttackableTarget* target) const;

  /// Hits every listed target, from the last to the first, and hands each one's position at the moment of
  /// the hit to `onHit`. A target that a hit before it removed or killed is skipped; dead ones are dropped.
  void Attack(double damage, const std::function<void(glm::vec3 position)>& onHit);
  /// As `Attack`, handing `onHit` the target too while it still lives after the hit (null once the hit
  /// killed it), and stopping the walk as soon as `onHit` answers false.
  void AttackEach(double damage, const std::function<bool(AttackableTarget* alive, glm::vec3 position)>& onHit);

  const std::vector<engine::Ref<AttackableTarget>>& Targets() const { return _targets; }
  std::size_t Count() const { return _targets.size(); }

 private:
  void ListFound();

  std::vector<engine::Ref<AttackableTarget>> _targets;
  std::vector<engine::Collider*> _found;
};

}  // namespace stelvane
