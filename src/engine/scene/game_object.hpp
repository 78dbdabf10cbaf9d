#pragma once

#include "engine/core/type_id.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Container;
class Transform;

/// A node of the scene: a name, a transform, components and children, switched on and off as a whole.
class GameObject final : public Object {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  Transform& GetTransform() const { return *_transform; }
  template <typename T>
  T& GetTransformAs() const {
    return static_cast<T&>(*_transform);
  }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Enables or disables the components below inside this call.
  void SetActive(bool active);

  GameObject* Parent() const { return _parent; }
  std::size_t ChildCount() const { return _children.size(); }
  GameObject* Child(std::size_t index) const { return _children[index].get(); }
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  /// Moves this object under `parent` (null: a root), keeping its place in the world unless told not to.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  /// A descendant by a path of names separated by '/', e.g. "homePanel/startButton".
  GameObject* Find(std::string_view path) const;
  /// The first descendant (or this) with this name, depth first.
  GameObject* FindDeep(std::string_view name);
  /// The path of names from the root down to this object.
  std::string Path() const;

  /// The container that fills this object's components: its own, or the nearest one above.
  Container* GetContainer() const;
  void SetContainer(Container* container) { _container = container; }

  /// Adds a component, injects it from this object's container and, on an active object, wakes and
  /// enables it before returning.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    InjectionScope scope(TypeOf<T>());
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), scope);
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* at = this; at; at = at->_parent) {
      if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  ~GameObject() override;

 private:
  friend class Scene;
  friend class Transform;
  friend class Instantiator;
  GameObject() = default;
  /// Takes a component whose collaborators are filled later; wakes it only if this object is active.
  void Adopt(std::unique_ptr<Component> component);
  void Attach(std::unique_ptr<Component> component, InjectionScope& scope);
  void RefreshActive(bool parentActive);

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  Transform* _transform = nullptr;
  GameObject* _parent = nullptr;
  Container* _container = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace engine
