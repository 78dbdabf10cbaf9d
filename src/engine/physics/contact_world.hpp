#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/collider_shape.hpp"

namespace engine {

/// Names a collider of a `ContactWorld`. It goes stale when the collider is removed; a reused slot gets a new
/// generation, so an old id never reaches the wrong collider.
struct ColliderId {
  std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t generation = 0;

  bool operator==(const ColliderId&) const = default;
};

/// A bit per layer, 32 layers.
using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }
constexpr LayerMask AllLayers = ~LayerMask{0};

struct ColliderDesc {
  ColliderShape shape;
  Pose pose;
  int layer = 0;
  /// The layers this collider meets. Two colliders meet only when each one's mask holds the other's layer.
  LayerMask mask = AllLayers;
  /// Handed back in contacts and query results; the world never looks inside.
  std::uint64_t user = 0;
  bool enabled = true;
};

enum class ContactKind { Enter, Exit };

/// One pair that began or stopped touching. It is told once and concerns both sides.
struct ContactEvent {
  ContactKind kind = ContactKind::Enter;
  ColliderId a;
  ColliderId b;
  std::uint64_t userA = 0;
  std::uint64_t userB = 0;
};

/// Trigger contacts between circles, boxes and capsules, and overlap queries against them. There is no
/// simulation: objects are moved by their owners, and `Step` tells which pairs began and stopped touching since the
/// previous step. A collider moved with `SetPose` is swept along its move, so a small fast shot still meets a thin
/// target it passed between two steps; `Teleport` places it anew without a sweep and starts its contacts over.
/// Switching a collider off or removing it ends its contacts, told at the next step.
class ContactWorld {
 public:
  using Listener = std::function<void(const ContactEvent&)>;

  ContactWorld();
  ~ContactWorld();
  ContactWorld(const ContactWorld&) = delete;
  ContactWorld& operator=(const ContactWorld&) = delete;

  ColliderId Add(const ColliderDesc& desc);
  /// Forgets the collider; its contacts end with exits at the next step. A stale id is ignored.
  void Remove(ColliderId id);
  bool Contains(ColliderId id) const;

  void SetEnabled(ColliderId id, bool enabled);
  bool IsEnabled(ColliderId id) const;
  /// Moves the collider; the next step sweeps it from where the previous step saw it.
  void SetPose(ColliderId id, const Pose& pose);
  /// Places the collider without a sweep, as at a respawn: its contacts end, and whatever it touches at the next
  /// step is a fresh enter.
  void Teleport(ColliderId id, const Pose& pose);
  void SetShape(ColliderId id, const ColliderShape& shape);
  void SetLayer(ColliderId id, int layer, LayerMask mask);
  const Pose& GetPose(ColliderId id) const;
  std::uint64_t GetUser(ColliderId id) const;

  /// Finds what changed since the previous step and tells `listener`, exits before enters. The listener may switch
  /// colliders off, move or remove them: an enter that concerns a collider switched off, teleported or removed by
  /// an earlier call of the same step is not told, and that pair does not count as touching.
  void Step(const Listener& listener);

  /// Overlap queries see current poses, skip colliders that are off and those whose layer `mask` lacks. They
  /// clear `out`, fill it with the colliders' user values (at most `limit`) and return how many they found.
  std::size_t OverlapShape(const ColliderShape& shape, const Pose& pose, LayerMask mask,
                           std::vector<std::uint64_t>& out, std::size_t limit = SIZE_MAX);
  std::size_t OverlapCircle(glm::vec2 centre, float radius, LayerMask mask, std::vector<std::uint64_t>& out,
                            std::size_t limit = SIZE_MAX);
  std::size_t OverlapBox(glm::vec2 centre, glm::vec2 size, float angle, LayerMask mask, std::vector<std::uint64_t>& out,
                         std::size_t limit = SIZE_MAX);
  std::size_t OverlapCapsule(glm::vec2 centre, glm::vec2 size, CapsuleDirection direction, float angle, LayerMask mask,
                             std::vector<std::uint64_t>& out, std::size_t limit = SIZE_MAX);

  /// Pairs touching as of the last step.
  std::size_t ContactCount() const;
  std::size_t ColliderCount() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
