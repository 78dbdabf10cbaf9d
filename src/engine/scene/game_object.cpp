/*
 * Keeps the tree of objects and the active state that follows from it. _activeInHierarchy is a
 * cached result: it needs an active parent (a root counts as having one), the object's own flag
 * and no requested destruction. SetActive and SetParent leave the change to RefreshActive, which
 * wakes, enables or disables the components and then passes the result down. Components join
 * through Adopt, either injected beforehand by Attach or handed over by Instantiator, which
 * injects them later.
 */
#include "engine/scene/game_object.hpp"

#include "engine/inject/container.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>

namespace engine {

// Defined here because the header only forward declares Component, and destroying the component
// list needs the full type.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

// Stops where the result does not change: when a parent wakes, a child whose own flag is off
// returns early and nothing below it is touched.
void GameObject::RefreshActive(bool parentActive) {
  const bool active = parentActive && _activeSelf && !DestroyRequested();
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  Scene& scene = GetScene();
  // Hooks may add or remove components and children: walk by index and look again each step.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component.DestroyRequested()) continue;
    if (active) {
      if (!component._awake) {
        // Set before the hook runs, so that a nested refresh started from inside Awake does not
        // call it a second time.
        component._awake = true;
        scene.Guard("Awake", component, [&] { component.Awake(); });
        if (i >= _components.size() || _components[i].get() != &component) continue;
        if (!_activeInHierarchy) return;  // it switched its own object off
      }
      if (component._enabled) scene.SetLive(component, true);
    } else {
      scene.SetLive(component, false);
      scene._routines.StopOwnedBy(component.GetHandle());  // also those of a component disabled earlier
    }
    if (_activeInHierarchy != active) return;  // a hook switched it back: that call did the rest
  }
  // The flag is read afresh for each child, because waking one child may switch this object off.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(_activeInHierarchy);
}

std::size_t GameObject::SiblingIndex() const {
  const auto& list = _parent ? _parent->_children : GetScene()._roots;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

// The index counts positions after the object has been taken out. In A, B, C, D, moving A to 2
// leaves B, C, D and then gives B, C, A, D; an index of 9 is cut to 3, the last place.
void GameObject::SetSiblingIndex(std::size_t index) {
  auto& list = _parent ? _parent->_children : GetScene()._roots;
  const std::size_t from = SiblingIndex();
  index = std::min(index, list.size() - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == _parent) return;
  for (GameObject* at = parent; at; at = at->_parent) {
    if (at == this) return;  // under itself: refused
  }
  // The world values must be read before the move, since afterwards they would be worked out under
  // the new parent.
  const glm::vec3 position = _transform->Position();
  const float rotation = _transform->Rotation();
  const glm::vec2 scale = _transform->LossyScale();
  Scene& scene = GetScene();
  auto& from = _parent ? _parent->_children : scene._roots;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& child) { return child.get() == this; });
  // Ownership is held here between the two lists; erasing the entry without this move would
  // destroy the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  _parent = parent;
  (parent ? parent->_children : scene._roots).push_back(std::move(self));
  _transform->Invalidate();
  if (keepWorldPosition) {
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    // The local scale is the old world scale divided by the new parent's: 6 under a parent of 2
    // becomes 3. An axis on which the parent's scale is 0 keeps its local value.
    const glm::vec2 above = parent ? parent->_transform->LossyScale() : glm::vec2(1);
    const glm::vec3 local = _transform->LocalScale();
    _transform->SetLocalScale(
        {above.x != 0 ? scale.x / above.x : local.x, above.y != 0 ? scale.y / above.y : local.y, local.z});
  }
  RefreshActive(parent ? parent->_activeInHierarchy : true);
}

// Goes down one level per name and follows the first live child that matches, without trying a
// later one of the same name. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : at->_children) {
      if (child->_name == name && !child->DestroyRequested()) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (GameObject* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

Container* GameObject::GetContainer() const {
  for (const GameObject* at = this; at; at = at->_parent) {
    if (at->_container) return at->_container;
  }
  return GetScene().GetContainer();
}

void GameObject::Attach(std::unique_ptr<Component> component, InjectionScope& scope) {
  // Injection comes before Adopt because Adopt may call Awake at once. If it throws, the component
  // never joins the object. Without a container, a component that asks for nothing is still
  // accepted.
  if (Container* container = GetContainer()) {
    scope.Fulfil(*container);
  } else if (!scope.Empty()) {
    throw MissingBinding(
        fmt::format("{} on '{}' asks for collaborators, but no container is in reach", scope.Owner().name, Path()));
  }
  Adopt(std::move(component));
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._gameObject = this;
  GetScene().Register(added, static_cast<Object*>(&added));
  _components.push_back(std::move(component));
  if (_activeInHierarchy) {
    added._awake = true;
    GetScene().Guard("Awake", added, [&] { added.Awake(); });
    // Awake may have disabled the component, switched the object off or asked for destruction, so
    // all three are checked again.
    if (added._enabled && _activeInHierarchy && !added.DestroyRequested()) GetScene().SetLive(added, true);
  }
}

}  // namespace engine
