#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// A safe reference to a game object or component: null once its target is destroyed, and never the
/// next life of a pooled object's slot. `T` need only be declared until the reference is used.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <typename U>
  Ref(U* object) : _handle(object ? object->GetHandle() : Handle()) {
    static_assert(std::is_convertible_v<U*, T*>);
  }

  T* Get() const { return static_cast<T*>(static_cast<Object*>(_handle.Target())); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return _handle.Alive(); }
  const Handle& GetHandle() const { return _handle; }
  void Reset() { _handle = Handle(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }

 private:
  Handle _handle;
};

}  // namespace engine
