#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "spells/behaviour/projectile_pool_base.hpp"

namespace stelvane {

/// A pool of one projectile kind `T`, handing each spawn its setting. `T` is a component on the template's
/// root with `T::Setting`, `OnSpawned(setting, pool)`, `OnDespawned()` and `ForgetPool()`; the last is
/// called when the pool is emptied under a projectile in flight, which then ends by switching itself off.
template <typename T>
class ProjectilePool final : public ProjectilePoolBase {
 public:
  using Setting = typename T::Setting;
  using ProjectilePoolBase::ProjectilePoolBase;
  ~ProjectilePool() override { Clear(); }

  /// The projectile of a new flight, or null while the template is not at hand.
  T* Spawn(const Setting& setting) {
    engine::GameObject* object = TakeObject();
    if (!object) return nullptr;
    T* projectile = object->GetComponent<T>();
    if (!projectile) {
      ReturnObject(*object);
      return nullptr;
    }
    _flying.emplace_back(projectile);
    projectile->OnSpawned(setting, this);
    return projectile;
  }

  /// Ends the flight of `projectile`: back to `pool`, or switched off for good when its pool was emptied under
  /// it while it flew.
  static void EndFlight(T& projectile, ProjectilePool* pool) {
    if (pool) {
      pool->Despawn(projectile);
      return;
    }
    projectile.GetGameObject().SetActive(false);
    projectile.OnDespawned();
  }

  /// Ends a flight; a projectile that is not out is left alone.
  void Despawn(T& projectile) {
    std::erase_if(_flying, [&](const engine::Ref<T>& ref) { return !ref || ref.Get() == &projectile; });
    engine::GameObject& object = projectile.GetGameObject();
    object.SetActive(false);
    projectile.OnDespawned();
    ReturnObject(object);
  }

 private:
  void OnClearing() override {
    for (const engine::Ref<T>& projectile : _flying) {
      if (projectile) projectile->ForgetPool();
    }
    _flying.clear();
  }

  std::vector<engine::Ref<T>> _flying;
};

}  // namespace stelvane
