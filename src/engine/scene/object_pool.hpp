#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Container;
class GameObject;
class Instantiator;

/// Told by a pool when its object starts and ends a life.
class Poolable {
 public:
  virtual ~Poolable() = default;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
};

/// Objects of one template kept for reuse. Each spawn is a new life: references to an earlier life read as
/// null, and whatever that life owned (routines, tweens, subscriptions) is gone.
class ObjectPool {
 public:
  ObjectPool(Instantiator& instantiator, std::string address, GameObject* holder, Container* container = nullptr);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  /// Makes objects ahead of need, switched off under the holder.
  void Prewarm(std::size_t count);
  /// An object switched on under `parent` (the holder when null).
  GameObject* Spawn(GameObject* parent = nullptr);
  /// Switches the object off and keeps it for the next spawn; an object of another pool, or one already
  /// back, is left alone.
  void Despawn(GameObject* object);
  /// Destroys every object of the pool, spawned or not.
  void Clear();

  std::size_t ActiveCount() const { return _active.size(); }
  std::size_t InactiveCount() const { return _inactive.size(); }
  const std::string& Address() const { return _address; }

 private:
  GameObject* Make();
  void Tell(GameObject& object, bool spawned);

  Instantiator& _instantiator;
  std::string _address;
  GameObject* _holder;
  Container* _container;
  std::vector<GameObject*> _active;
  std::vector<GameObject*> _inactive;
};

}  // namespace engine
