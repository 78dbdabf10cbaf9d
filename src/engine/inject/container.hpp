#pragma once

#include "engine/core/type_id.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/inject/injected.hpp"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Log;

/// Raised when an object asks for a collaborator that no container in reach has bound.
class MissingBinding : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Composes the game: binds classes and existing objects, makes single instances on first need with
/// their collaborators filled in, and runs the initialise, tick and late-dispose hooks in binding order.
/// A sub-container asks its parent for what it has not bound itself.
class Container {
  struct Binding;

 public:
  explicit Container(Log& log, Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  /// Destroys what it made, newest first.
  ~Container();

  /// The chained options of one binding.
  template <typename T>
  class Builder {
   public:
    /// Registers the instance for the hooks that its class implements.
    Builder& WithHooks() {
      _binding->withHooks = true;
      return *this;
    }
    /// Makes the instance as soon as the container starts, not on first need.
    Builder& NonLazy() {
      _binding->nonLazy = true;
      return *this;
    }
    /// Only a request that names `id` receives this binding.
    Builder& WithId(std::string id) {
      _binding->id = std::move(id);
      return *this;
    }
    /// Values handed to the constructor.
    template <typename... Args>
    Builder& WithArguments(Args... args) {
      _binding->make = [... args = std::move(args)]() -> void* { return new T(args...); };
      return *this;
    }
    /// An operation called once the fields are filled, with its parameters resolved by the container
    /// (`U*`, `U&` or `std::vector<U*>` for a list).
    template <typename... Params>
    Builder& Construct(void (T::*operation)(Params...)) {
      _binding->construct = [operation](Container& container, void* instance) {
        (static_cast<T*>(instance)->*operation)(container.ResolveParameter<Params>()...);
      };
      return *this;
    }

   private:
    friend class Container;
    explicit Builder(Binding* binding) : _binding(binding) {}
    Binding* _binding;
  };

  /// One shared instance of `T`, made on first need.
  template <typename T>
  Builder<T> Bind() {
    Binding& binding = AddBinding(TypeOf<T>());
    FillFactory<T, T>(binding);
    return Builder<T>(&binding);
  }
  /// One shared instance of `T` that also stands in the list of `Base`, in binding order.
  template <typename Base, typename T>
  Builder<T> BindListMember() {
    static_assert(std::is_base_of_v<Base, T>);
    Binding& binding = AddBinding(TypeOf<T>());
    FillFactory<T, T>(binding);
    binding.listOf = TypeOf<Base>();
    binding.toList = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    return Builder<T>(&binding);
  }
  /// An object that exists already (a scene component, a template's part). The container does not own it.
  template <typename T>
  Builder<T> BindInstance(T* instance) {
    Binding& binding = AddBinding(TypeOf<T>());
    FillFactory<T, T>(binding);
    binding.make = nullptr;
    binding.instance = instance;
    binding.owned = false;
    return Builder<T>(&binding);
  }
  /// An object whose ownership passes to the container.
  template <typename T>
  Builder<T> BindOwned(std::unique_ptr<T> instance) {
    Builder<T> builder = BindInstance(instance.release());
    builder._binding->owned = true;
    _madeInOrder.push_back(builder._binding);  // destroyed with the container, newest first
    return builder;
  }
  /// Removes the bindings of `T` (and destroys an instance the container owns).
  template <typename T>
  void Unbind() {
    UnbindType(TypeOf<T>());
  }

  /// True when this container itself binds `T` (by its own type, with no id), whatever its parents bind.
  template <typename T>
  bool BindsHere() const {
    return BindsHereRaw(TypeOf<T>());
  }

  template <typename T>
  T* TryResolve(std::string_view id = {}) {
    return static_cast<T*>(ResolveRaw(TypeOf<T>(), id, nullptr));
  }
  template <typename T>
  T* Resolve(std::string_view id = {}) {
    void* instance = ResolveRaw(TypeOf<T>(), id, nullptr);
    if (!instance) {
      throw MissingBinding(fmt::format("{}{}{} is not bound", TypeOf<T>().name, id.empty() ? "" : " with id ", id));
    }
    return static_cast<T*>(instance);
  }
  /// Every member of the list of `T`, parents' first, in binding order.
  template <typename T>
  std::vector<T*> ResolveList() {
    std::vector<T*> list;
    for (void* instance : ResolveListRaw(TypeOf<T>())) list.push_back(static_cast<T*>(instance));
    return list;
  }

  /// Makes a new `T` (not shared, owned by the caller) with its collaborators from this container.
  template <typename T, typename... Args>
  std::unique_ptr<T> Instantiate(Args&&... args) {
    InjectionScope scope(TypeOf<T>());
    auto instance = std::make_unique<T>(std::forward<Args>(args)...);
    scope.Fulfil(*this);
    return instance;
  }

  /// Makes the non-lazy instances and every instance with hooks, then initialises in binding order.
  void Start();
  /// Ticks every instance with a tick hook, in binding order.
  void Tick();
  /// Runs the late-dispose hooks in reverse binding order. Destruction follows with the container.
  void Shutdown();

  Container* Parent() const { return _parent; }
  Log& GetLog() const { return _log; }

  void* ResolveRaw(TypeId type, std::string_view id, const InjectionScope* requester);
  std::vector<void*> ResolveListRaw(TypeId type);

 private:
  struct Binding {
    TypeId type;
    std::string id;
    TypeId listOf;
    std::function<void*()> make;
    std::function<void(void*)> destroy;
    std::function<void*(void*)> toList;
    std::function<void(Container&, void*)> construct;
    std::function<Initializable*(void*)> asInitializable;
    std::function<Tickable*(void*)> asTickable;
    std::function<LateDisposable*(void*)> asLateDisposable;
    void* instance = nullptr;
    bool owned = true;
    bool withHooks = false;
    bool nonLazy = false;
    bool making = false;
  };

  template <typename T, typename Concrete>
  static void FillFactory(Binding& binding) {
    if constexpr (std::is_default_constructible_v<Concrete> && !std::is_abstract_v<Concrete>) {
      binding.make = []() -> void* { return new Concrete(); };
    }
    binding.destroy = [](void* instance) { delete static_cast<T*>(instance); };
    binding.asInitializable = [](void* instance) -> Initializable* {
      if constexpr (std::is_base_of_v<Initializable, T>) return static_cast<T*>(instance);
      return nullptr;
    };
    binding.asTickable = [](void* instance) -> Tickable* {
      if constexpr (std::is_base_of_v<Tickable, T>) return static_cast<T*>(instance);
      return nullptr;
    };
    binding.asLateDisposable = [](void* instance) -> LateDisposable* {
      if constexpr (std::is_base_of_v<LateDisposable, T>) return static_cast<T*>(instance);
      return nullptr;
    };
  }

  template <typename P>
  decltype(auto) ResolveParameter() {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<Plain>) {
      return Resolve<std::remove_pointer_t<Plain>>();
    } else if constexpr (requires { typename Plain::value_type; }) {
      return ResolveList<std::remove_pointer_t<typename Plain::value_type>>();
    } else {
      return *Resolve<Plain>();
    }
  }

  bool BindsHereRaw(TypeId type) const;
  Binding& AddBinding(TypeId type);
  void* Make(Binding& binding);
  void UnbindType(TypeId type);
  template <typename Hook>
  void RunHook(const char* what, Binding& binding, Hook&& hook);

  Log& _log;
  Container* _parent;
  std::vector<std::unique_ptr<Binding>> _bindings;
  std::vector<Binding*> _madeInOrder;
  bool _started = false;
  bool _shutDown = false;
};

}  // namespace engine
