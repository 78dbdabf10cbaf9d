#pragma once

#include "engine/inject/injected.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class Transform;

/// The components that templates may name, each under one name. Each layer registers its own; nothing is
/// registered by itself, so a test registers just what it uses.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    TypeId type;
    /// Makes one, gathering its collaborators into the scope that is open around the call.
    std::function<std::unique_ptr<Component>()> make;
    bool isTransform = false;
  };

  template <typename T>
  void Register(std::string name) {
    Add(Entry{name, TypeOf<T>(), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
              std::is_base_of_v<Transform, T>});
  }
  const Entry* Find(std::string_view name) const;
  const std::map<std::string, Entry, std::less<>>& Entries() const { return _entries; }

 private:
  void Add(Entry entry);
  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
