#pragma once

#include "engine/core/type_id.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Container;

/// One collaborator that an object asks for, recorded while the object is being made.
struct InjectionRequest {
  TypeId type;
  std::string id;
  void* field = nullptr;
  void (*assign)(void* field, void* value) = nullptr;
  void (*assignList)(void* field, const std::vector<void*>& values) = nullptr;
  bool optional = false;
};

/// Gathers the requests of the `Injected` fields of the objects made while it is the innermost scope, so
/// that a collaborator is one line in its class and needs no list elsewhere. Only a container opens one,
/// around the construction of one object, and it is empty outside that call.
class InjectionScope {
 public:
  explicit InjectionScope(TypeId owner);
  InjectionScope(const InjectionScope&) = delete;
  InjectionScope& operator=(const InjectionScope&) = delete;
  ~InjectionScope();

  /// Fills every request from `container`; throws naming both types if one is not bound.
  void Fulfil(Container& container);
  /// Stops gathering but keeps what was gathered, to be filled later (a template is filled only once
  /// its installers have bound its own parts). Scopes close in the order opposite to their opening.
  void Close();
  TypeId Owner() const { return _owner; }
  bool Empty() const { return _requests.empty(); }

  static void Record(InjectionRequest request);

 private:
  TypeId _owner;
  std::vector<InjectionRequest> _requests;
  InjectionScope* _outer;
  bool _open = true;
};

/// Tag for a collaborator that may be missing (it then reads as null).
struct OptionalTag {};
inline constexpr OptionalTag kOptional{};

/// A collaborator filled by the container when the object is made. `T` need only be declared.
template <typename T>
class Injected {
 public:
  Injected() { Record({}, false); }
  /// Asks for the binding made under `id`.
  explicit Injected(std::string_view id) { Record(std::string(id), false); }
  explicit Injected(OptionalTag) { Record({}, true); }
  Injected(std::string_view id, OptionalTag) { Record(std::string(id), true); }
  Injected(const Injected&) = delete;
  Injected& operator=(const Injected&) = delete;

  T* operator->() const { return _value; }
  T& operator*() const { return *_value; }
  T* Get() const { return _value; }
  explicit operator bool() const { return _value != nullptr; }

 private:
  void Record(std::string id, bool optional) {
    InjectionScope::Record(InjectionRequest{
        TypeOf<T>(), std::move(id), this,
        [](void* field, void* value) { static_cast<Injected*>(field)->_value = static_cast<T*>(value); }, nullptr,
        optional});
  }
  T* _value = nullptr;
};

/// Every instance bound as a member of the list of `T`, in binding order.
template <typename T>
class InjectedList {
 public:
  InjectedList() {
    InjectionScope::Record(InjectionRequest{TypeOf<T>(),
                                            {},
                                            this,
                                            nullptr,
                                            [](void* field, const std::vector<void*>& values) {
                                              auto& list = static_cast<InjectedList*>(field)->_values;
                                              list.clear();
                                              for (void* value : values) list.push_back(static_cast<T*>(value));
                                            },
                                            true});
  }
  InjectedList(const InjectedList&) = delete;
  InjectedList& operator=(const InjectedList&) = delete;

  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }
  std::size_t size() const { return _values.size(); }
  T* operator[](std::size_t index) const { return _values[index]; }
  const std::vector<T*>& Values() const { return _values; }

 private:
  std::vector<T*> _values;
};

}  // namespace engine
