#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// The reusable objects of one projectile template. A spell binds one in the container that made it and
/// fills it ahead of need, so volleys switch objects on and off instead of making and destroying them; it
/// grows when more are in flight at once. A template not loaded yet is loaded first, and spawns asked for
/// before it arrives make nothing. Each spawn is a new life of its object: references to an earlier flight
/// read as null. Emptying the pool destroys idle and flying objects alike.
class ProjectilePoolBase {
 public:
  ProjectilePoolBase(engine::Instantiator& instantiator, ResSystem* resSystem, engine::Log& log, std::string address,
                     engine::GameObject* parent, engine::Container* container, std::size_t initialSize);
  ProjectilePoolBase(const ProjectilePoolBase&) = delete;
  ProjectilePoolBase& operator=(const ProjectilePoolBase&) = delete;
  virtual ~ProjectilePoolBase();

  /// Whether the template is at hand, so that a spawn makes an object.
  bool IsReady() const { return _ready; }
  std::size_t ActiveCount() const;
  std::size_t InactiveCount() const;
  const std::string& Address() const { return _address; }
  /// Destroys every object of the pool, in flight or idle; the pool stays usable.
  void Clear();

 protected:
  /// An object switched on, or null while the template is not loaded or cannot be built.
  engine::GameObject* TakeObject();
  /// Switches the object off and keeps it for a later flight; false for an object that is not out.
  bool ReturnObject(engine::GameObject& object);
  /// Told before `Clear` destroys the objects in flight, so that they forget the pool.
  virtual void OnClearing() {}

 private:
  void Prewarm();
  engine::GameObject* Make();

  engine::Instantiator& _instantiator;
  engine::Log& _log;
  std::string _address;
  engine::Ref<engine::GameObject> _parent;
  bool _hasParent = false;
  engine::Container* _container;
  std::size_t _initialSize;
  bool _ready = false;
  std::vector<engine::Ref<engine::GameObject>> _idle;
  std::vector<engine::Ref<engine::GameObject>> _active;
  /// Read by a template load that may answer after the pool is gone.
  std::shared_ptr<ProjectilePoolBase*> _self;
};

}  // namespace stelvane
