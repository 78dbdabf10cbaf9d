#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/physics/collider_shape.hpp"
#include "engine/physics/contact_world.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class ContactSystem;
class TriggerListener;

/// A trigger on a game object: its shape follows the object's position, turn and scale, and it is in the
/// contact world while it is active and enabled. Its layer is its object's layer. Switching it off ends its
/// contacts; switching it on again gives fresh enters.
class Collider : public Component {
 public:
  /// The outline in the object's own space.
  virtual ColliderShape Shape() const = 0;
  glm::vec2 Offset() const { return _offset; }
  void SetOffset(glm::vec2 offset);

  /// Places the collider where its object now stands without sweeping the way there (a respawn, a wrap):
  /// its contacts start over.
  void Teleport();
  /// The pose of its object as the contact world should see it.
  Pose CurrentPose() const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Tells the contact world of a change of shape.
  void ShapeChanged();

  glm::vec2 _offset{0, 0};

 private:
  friend class ContactSystem;
  struct Listener {
    Handle handle;
    Component* component;
    TriggerListener* listener;
  };
  /// The components of its object that hear contacts, found again whenever the object's parts change.
  const std::vector<Listener>& Listeners();

  Injected<ContactSystem> _system;
  std::vector<Listener> _listeners;
  std::size_t _seenComponents = SIZE_MAX;
  ColliderId _id;
  int _entry = -1;   // in the system's table, while in the contact world
  int _moving = -1;  // in the system's list of colliders that are on
};

}  // namespace engine
