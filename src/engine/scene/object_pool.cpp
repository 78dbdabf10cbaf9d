/*
 * Moves objects between an idle and a spawned list, and calls the Instantiator when no idle one is
 * left. The lists hold plain pointers and do not own the objects. Spawn switches an object on
 * before its OnSpawned hooks, and Despawn mirrors that by calling OnDespawned before switching it
 * off.
 */
#include "engine/scene/object_pool.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"

#include <algorithm>

namespace engine {

ObjectPool::ObjectPool(Instantiator& instantiator, std::string address, GameObject* holder, Container* container)
    : _instantiator(instantiator), _address(std::move(address)), _holder(holder), _container(container) {}

ObjectPool::~ObjectPool() = default;

GameObject* ObjectPool::Make() {
  GameObject* object = _instantiator.Instantiate(_address, _holder, _container);
  object->SetActive(false);
  return object;
}

void ObjectPool::Prewarm(std::size_t count) {
  while (_inactive.size() < count) _inactive.push_back(Make());
}

GameObject* ObjectPool::Spawn(GameObject* parent) {
  GameObject* object = nullptr;
  while (!_inactive.empty() && !object) {
    object = _inactive.back();
    _inactive.pop_back();
    if (object->DestroyRequested() || !object->GetHandle().Alive()) object = nullptr;  // destroyed by someone else
  }
  if (!object) object = Make();
  // Passing false keeps the local position, rotation and scale, so the object is placed relative
  // to its new parent.
  if (parent && object->Parent() != parent) object->SetParent(parent, false);
  _active.push_back(object);
  object->SetActive(true);
  Tell(*object, true);
  return object;
}

void ObjectPool::Despawn(GameObject* object) {
  auto it = std::find(_active.begin(), _active.end(), object);
  if (it == _active.end()) return;
  _active.erase(it);
  Tell(*object, false);
  object->SetActive(false);
  // Renewal has to follow the hooks and the switching off, because routines are stopped by the
  // handles of the life that is ending.
  object->GetScene().Renew(*object);
  if (_holder && object->Parent() != _holder) object->SetParent(_holder, false);
  _inactive.push_back(object);
}

void ObjectPool::Clear() {
  for (auto* list : {&_active, &_inactive}) {
    for (GameObject* object : *list) object->GetScene().Destroy(object);
    list->clear();
  }
}

void ObjectPool::Tell(GameObject& object, bool spawned) {
  std::vector<Component*> components;
  // Inactive children are included, so a part that is switched off is told as well.
  object.GetComponentsInChildren(components, true);
  for (Component* component : components) {
    if (auto* poolable = dynamic_cast<Poolable*>(component)) {
      object.GetScene().Guard(spawned ? "OnSpawned" : "OnDespawned", *component,
                              [&] { spawned ? poolable->OnSpawned() : poolable->OnDespawned(); });
    }
  }
}

}  // namespace engine
