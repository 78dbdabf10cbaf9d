#pragma once

#include "engine/core/handle.hpp"

namespace engine {

class Scene;

/// What game objects and components share: the scene they live in and the handle of their life, which
/// reads as dead once they are destroyed.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const Handle& GetHandle() const { return _handle; }
  Scene& GetScene() const { return *_scene; }
  /// True from the request to destroy it on, though it lives until the end of the frame.
  bool DestroyRequested() const { return _destroyRequested; }

 private:
  friend class Scene;
  friend class GameObject;
  Scene* _scene = nullptr;
  Handle _handle;
  bool _destroyRequested = false;
};

}  // namespace engine
