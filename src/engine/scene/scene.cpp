/*
 * Builds the tree of game objects, runs their components each frame and tears them down again.
 * Creation gives each object and component a slot in the slot table, and handles resolve through
 * that slot until it is released. SetLive puts components on the start and update lists; these are
 * walked by index, so a removal only blanks its entry and Compact closes the gaps afterwards.
 * Destroy merely queues a handle, and FlushDestroyed does the real teardown. Shutdown takes down
 * the remaining roots at once and turns later frame calls into no-ops.
 */
#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(Log& log, FrameClock& clock) : _log(log), _clock(clock), _routines(log) {}

Scene::~Scene() { Shutdown(); }

GameObject* Scene::NewObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = object.get();
  raw->_name = std::move(name);
  // The slot stores a void pointer, and readers cast it back through Object first, so what goes in
  // must be an Object pointer too.
  Register(*raw, static_cast<Object*>(raw));
  raw->_parent = parent;
  // An object made under a switched-off parent starts switched off in the hierarchy.
  raw->_activeInHierarchy = parent ? parent->_activeInHierarchy : true;
  (parent ? parent->_children : _roots).push_back(std::move(object));
  return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject* object = NewObject(std::move(name), parent);
  AttachTransform(*object, std::make_unique<Transform>());
  return object;
}

// The transform is marked awake and started and wants no update, so SetLive never puts it on
// either list. Being awake, it still gets OnDestroy.
void Scene::AttachTransform(GameObject& object, std::unique_ptr<Component> transform) {
  transform->_gameObject = &object;
  transform->_awake = true;
  transform->_started = true;
  transform->_wantsUpdate = false;
  Register(*transform, static_cast<Object*>(transform.get()));
  // The typed pointer is taken before the move on the next line empties `transform`.
  object._transform = static_cast<Transform*>(transform.get());
  object._components.insert(object._components.begin(), std::move(transform));
}

void Scene::Register(Object& object, void* target) {
  object._scene = this;
  object._handle = _slots.Allocate(target);
}

// A slot number of -1 means "not on that list"; otherwise it is the component's index there, which
// lets a removal find its entry without a search.
void Scene::SetLive(Component& component, bool live) {
  if (component._live == live) return;
  component._live = live;
  if (live) {
    if (component._wantsUpdate && component._updateSlot < 0) {
      component._updateSlot = static_cast<int>(_updating.size());
      _updating.push_back(&component);
    }
    if (!component._started && component._startSlot < 0) {
      component._startSlot = static_cast<int>(_starting.size());
      _starting.push_back(&component);
    }
    // The hook runs after the flag and slots are set, so a component that switches itself off
    // inside OnEnable is taken off both lists correctly.
    Guard("OnEnable", component, [&] { component.OnEnable(); });
    return;
  }
  if (component._updateSlot >= 0) {
    // Blanked, not erased: a walk may be in progress, and erasing would shift the entries behind
    // this one.
    _updating[static_cast<std::size_t>(component._updateSlot)] = nullptr;
    component._updateSlot = -1;
  }
  if (component._startSlot >= 0) {
    _starting[static_cast<std::size_t>(component._startSlot)] = nullptr;
    component._startSlot = -1;
  }
  Guard("OnDisable", component, [&] { component.OnDisable(); });
  // Routines survive when only the component is disabled; they stop once its object is inactive or
  // the component is being destroyed.
  if (!component._gameObject->ActiveInHierarchy() || component.DestroyRequested()) {
    _routines.StopOwnedBy(component.GetHandle());
  }
}

namespace {
// Closes the gaps that removals left, keeping the order and each component's slot number true.
void Compact(std::vector<Component*>& list, int Component::* slot) {
  // For example [A, null, B] becomes [A, B], and B's slot goes from 2 to 1. Writing in place works
  // because `kept` never passes the read position.
  std::size_t kept = 0;
  for (Component* component : list) {
    if (!component) continue;
    component->*slot = static_cast<int>(kept);
    list[kept++] = component;
  }
  list.resize(kept);
}
}  // namespace

void Scene::UpdateComponents() {
  if (_shutDown) return;
  // First frames: every component enabled before this frame starts before its first update.
  const std::size_t starting = _starting.size();
  // The count is taken before the walk, so components enabled by a Start hook wait for the next
  // frame. The second bound covers a list that shrinks meanwhile.
  for (std::size_t i = 0; i < starting && i < _starting.size(); ++i) {
    Component* component = _starting[i];
    if (!component) continue;
    // The entry is given up before the hook runs, so switching off and on inside Start neither
    // touches this entry nor queues a second start. A Start that throws is logged and not
    // repeated.
    _starting[i] = nullptr;
    component->_startSlot = -1;
    component->_started = true;
    Guard("Start", *component, [&] { component->Start(); });
  }
  Compact(_starting, &Component::_startSlot);

  const std::size_t count = _updating.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _updating[i];
    // A component enabled by a Start hook this frame is already on this list but has not started,
    // so it is passed over until it has.
    if (!component || !component->_started) continue;
    Guard("Update", *component, [&] { component->Update(); });
    if (!component->_wantsUpdate && component->_updateSlot >= 0) {
      // It has no update of its own: it leaves the list and costs nothing from now on.
      _updating[static_cast<std::size_t>(component->_updateSlot)] = nullptr;
      component->_updateSlot = -1;
    }
  }
  Compact(_updating, &Component::_updateSlot);
}

void Scene::StepRoutines() {
  if (_shutDown) return;
  _routines.Step(_clock.Frame(), _clock.DeltaTime(), _clock.UnscaledDeltaTime());
}

void Scene::Renew(GameObject& object) {
  for (auto& component : object._components) {
    // Routines are found by their owner's handle, so they must be stopped before that handle is
    // replaced.
    _routines.StopOwnedBy(component->GetHandle());
    _slots.Release(component->GetHandle());
    component->_handle = _slots.Allocate(static_cast<Object*>(component.get()));
  }
  _slots.Release(object.GetHandle());
  object._handle = _slots.Allocate(static_cast<Object*>(&object));
  for (auto& child : object._children) Renew(*child);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->DestroyRequested() || !object->GetHandle().Alive()) return;
  object->_destroyRequested = true;
  // A handle is queued instead of a pointer, so an object that goes earlier with its parent
  // resolves to null and is skipped.
  _pendingObjects.push_back(object->GetHandle());
}

void Scene::Destroy(Component* component) {
  if (!component || component->DestroyRequested() || !component->GetHandle().Alive()) return;
  // Destroying the transform means destroying the whole object.
  if (component == &component->GetGameObject().GetTransform()) {
    Destroy(&component->GetGameObject());
    return;
  }
  component->_destroyRequested = true;
  _pendingComponents.push_back(component->GetHandle());
}

void Scene::FlushDestroyed() {
  // A destroy hook may ask for more: go on until nothing is left.
  while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
    // The queue is moved out first, because hooks may add to the member while this batch is being
    // walked.
    auto components = std::move(_pendingComponents);
    _pendingComponents.clear();
    for (const Handle& handle : components) {
      if (auto* component = static_cast<Component*>(static_cast<Object*>(handle.Target()))) {
        DestroyComponentNow(*component);
      }
    }
    auto objects = std::move(_pendingObjects);
    _pendingObjects.clear();
    for (const Handle& handle : objects) {
      if (auto* object = static_cast<GameObject*>(static_cast<Object*>(handle.Target()))) DestroyNow(*object);
    }
  }
  Compact(_updating, &Component::_updateSlot);
  Compact(_starting, &Component::_startSlot);
}

// The order matters: OnDisable, then OnDestroy while the handle still resolves, then the slot, and
// last the erase, which frees the component and leaves the reference dangling.
void Scene::DestroyComponentNow(Component& component) {
  SetLive(component, false);
  _routines.StopOwnedBy(component.GetHandle());
  if (component._awake) Guard("OnDestroy", component, [&] { component.OnDestroy(); });
  _slots.Release(component.GetHandle());
  auto& list = component._gameObject->_components;
  std::erase_if(list, [&](const std::unique_ptr<Component>& held) { return held.get() == &component; });
}

void Scene::DestroyNow(GameObject& object) {
  // Switch the whole branch off first (disable hooks), then tell each part it is going.
  object._destroyRequested = true;
  object.RefreshActive(false);
  // Two passes, so that OnDestroy hooks run while handles across the branch still resolve; slots
  // are released only after the last hook. Tell walks by index because a hook may add components
  // or children.
  struct Walk {
    Scene& scene;
    void Tell(GameObject& at) {
      for (std::size_t i = 0; i < at._components.size(); ++i) {
        Component& component = *at._components[i];
        scene._routines.StopOwnedBy(component.GetHandle());
        if (component._awake && component.GetHandle().Alive()) {
          scene.Guard("OnDestroy", component, [&] { component.OnDestroy(); });
        }
      }
      for (std::size_t i = 0; i < at._children.size(); ++i) Tell(*at._children[i]);
    }
    void Release(GameObject& at) {
      for (auto& component : at._components) {
        // Stops what the OnDestroy hooks may have started since the first pass.
        scene._routines.StopOwnedBy(component->GetHandle());
        scene._slots.Release(component->GetHandle());
      }
      for (auto& child : at._children) Release(*child);
      scene._slots.Release(at.GetHandle());
    }
  } walk{*this};
  walk.Tell(object);
  walk.Release(object);
  auto& list = object._parent ? object._parent->_children : _roots;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &object; });
  if (it != list.end()) {
    // The object leaves the list before it is freed, so its destructors run when the list is whole
    // again.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list.erase(it);
  }
}

void Scene::Shutdown() {
  if (_shutDown) return;
  _routines.StopAll();
  // Set before the teardown, so a hook that calls into the frame methods gets an immediate return.
  _shutDown = true;
  while (!_roots.empty()) DestroyNow(*_roots.back());
  _pendingObjects.clear();
  _pendingComponents.clear();
  _updating.clear();
  _starting.clear();
}

GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& root : _roots) {
    // The first live root with the name decides: "A/B/C" looks for "B/C" below it, and a second
    // root named "A" is not tried.
    if (root->Name() != name || root->DestroyRequested()) continue;
    return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Scene::LogFailure(const char* what, const Component& component, const char* message) {
  const std::string where = component._gameObject ? component._gameObject->Path() : std::string("?");
  _log.Error("{} on '{}' failed: {}", what, where, message);
}

}  // namespace engine
