#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/inject/container.hpp"
#include "spells/behaviour/projectile_pool.hpp"

namespace stelvane {

/// The pool of a spell's projectiles as the spell owns it: made at the first set-up and bound under its id in
/// the container that made the spell, so other parts of the Stelvane can find it, and unbound and emptied
/// when the spell goes. Projectiles still in flight then forget the pool and switch themselves off.
template <typename T>
class BoundProjectilePool {
 public:
  using Pool = ProjectilePool<T>;

  BoundProjectilePool() = default;
  BoundProjectilePool(const BoundProjectilePool&) = delete;
  BoundProjectilePool& operator=(const BoundProjectilePool&) = delete;
  ~BoundProjectilePool() { Release(); }

  /// Makes the pool and binds it under `id` in `container`, or keeps it to itself without a container.
  void Create(engine::Instantiator& instantiator, ResSystem* resSystem, engine::Log& log, const std::string& address,
              engine::GameObject* parent, engine::Container* container, const char* id, std::size_t initialSize) {
    Release();
    _owned = std::make_unique<Pool>(instantiator, resSystem, log, address, parent, container, initialSize);
    _container = container;
    if (_container) {
      _container->Unbind<Pool>();
      _container->BindInstance(_owned.get()).WithId(id);
      _pool = _container->Resolve<Pool>(id);
    } else {
      _pool = _owned.get();
    }
  }

  /// Unbinds and empties the pool; idle and flying projectiles go with it.
  void Release() {
    if (_container && _pool) _container->Unbind<Pool>();
    _container = nullptr;
    _pool = nullptr;
    _owned.reset();
  }

  Pool* Get() const { return _pool; }

 private:
  std::unique_ptr<Pool> _owned;
  engine::Container* _container = nullptr;
  Pool* _pool = nullptr;
};

}  // namespace stelvane
