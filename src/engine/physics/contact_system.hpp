#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/handle.hpp"
#include "engine/physics/contact_world.hpp"

namespace engine {

class Collider;
class ComponentRegistry;
class GameObject;
class Log;
class Transform;

/// Joins the scene's colliders to the contact world. Once a frame, in the contact phase, it moves every
/// collider that is on to where its object stands and tells the enters and exits to the `TriggerListener`
/// components of both objects. Which layers meet is a table of masks, one per layer, all layers by default.
class ContactSystem {
 public:
  ContactSystem();
  ~ContactSystem();
  ContactSystem(const ContactSystem&) = delete;
  ContactSystem& operator=(const ContactSystem&) = delete;

  /// The layers that colliders of `layer` meet.
  void SetLayerMask(int layer, LayerMask mask);
  LayerMask GetLayerMask(int layer) const { return _masks.at(layer); }

  void Step();

  /// The colliders that are on and overlap the shape, at most `limit`; queries see current positions.
  std::size_t OverlapCircle(glm::vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& out,
                            std::size_t limit = SIZE_MAX);
  std::size_t OverlapBox(glm::vec2 centre, glm::vec2 size, float angle, LayerMask mask, std::vector<Collider*>& out,
                         std::size_t limit = SIZE_MAX);

  ContactWorld& World() { return _world; }
  /// Pairs touching as of the last step.
  std::size_t ContactCount() const { return _world.ContactCount(); }

 private:
  friend class Collider;
  struct Entry {
    Handle handle;
    Collider* collider = nullptr;
  };
  // What a step reads of each collider that is on, side by side so that the walk touches little else.
  struct Moving {
    Collider* collider;
    const Transform* transform;
    const GameObject* object;
    ColliderId id;
    int layer;
    glm::vec4 linear;  // the turn and scale part of the matrix that `pose` was read from
    Pose pose;
  };
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Switch(Collider& collider, bool on);
  void Teleport(Collider& collider);
  /// Reads the pose of the object; the angle and scale only when they changed, since most objects only move.
  static Pose ReadPose(Moving& moving);
  void Sync(Moving& moving);
  Collider* Find(std::uint64_t user) const;
  void Tell(Collider& to, Collider& other, bool enter);
  std::size_t Collect(std::vector<Collider*>& out);

  ContactWorld _world;
  std::array<LayerMask, 32> _masks;
  std::vector<Entry> _entries;
  std::vector<Moving> _moving;
  std::vector<int> _free;
  // Entries freed since the last step; their ids may still appear in its exits.
  std::vector<int> _freedThisStep;
  std::vector<std::uint64_t> _found;
};

/// Registers "CircleCollider", "BoxCollider" and "CapsuleCollider".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
