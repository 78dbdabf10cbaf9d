#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/ref.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Finds the objects that a template's references name, relative to the template's root.
class ObjectResolver {
 public:
  virtual ~ObjectResolver() = default;
  /// A path below the root ("body/wing"), or a name found anywhere below it.
  virtual GameObject* ResolveObject(std::string_view pathOrName) = 0;
};

/// The visitor that a component's `Describe` lists its fields to. Reading applies a template's values,
/// writing records the current ones, listing only collects the names (the bake checks templates with it).
/// A reference field that a template leaves out points at the object below the root that carries the
/// field's name, so most references need no line at all.
class Fields {
 public:
  enum class Mode { Read, Write, List };

  Fields(Mode mode, nlohmann::json& data, ObjectResolver* resolver = nullptr)
      : _mode(mode), _data(&data), _resolver(resolver) {}

  Mode GetMode() const { return _mode; }
  bool Reading() const { return _mode == Mode::Read; }
  const std::vector<std::string>& Names() const { return _names; }
  /// The keys of the data that no field took: unknown fields.
  std::vector<std::string> Unvisited() const;

  template <typename T>
  void Value(std::string_view name, T& value) {
    _names.emplace_back(name);
    if (_mode == Mode::Read) {
      auto it = _data->find(name);
      if (it != _data->end()) ReadInto(name, *it, value);
    } else if (_mode == Mode::Write) {
      (*_data)[std::string(name)] = value;
    }
  }

  /// A reference to an object of the template, or to a component on it.
  template <typename T>
  void Object(std::string_view name, Ref<T>& ref) {
    _names.emplace_back(name);
    if (_mode == Mode::Write) {
      if (ref) (*_data)[std::string(name)] = PathOf(ref.GetHandle());
      return;
    }
    if (_mode != Mode::Read || !_resolver) return;
    GameObject* object = Locate(name);
    if (!object) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      ref = object;
    } else {
      ref = FindComponent<T>(*object, name);
    }
  }

  /// A part of the template's own tree held by pointer. It lives as long as the object does, through every
  /// life that a pool gives it, while a reference to it would read as null from the first return to the pool.
  template <typename T>
  void Object(std::string_view name, T*& pointer) {
    Ref<T> ref(pointer);
    Object(name, ref);
    if (_mode == Mode::Read && ref) pointer = ref.Get();
  }

  /// A list of references: a template names each.
  template <typename T>
  void Objects(std::string_view name, std::vector<Ref<T>>& refs) {
    _names.emplace_back(name);
    if (_mode != Mode::Read || !_resolver) return;
    auto it = _data->find(name);
    if (it == _data->end()) return;
    refs.clear();
    for (const auto& entry : *it) {
      GameObject* object = entry.is_string() ? _resolver->ResolveObject(entry.get<std::string>()) : nullptr;
      if (!object) Fail(name, "names an object that the template does not have");
      if constexpr (std::is_same_v<T, GameObject>) {
        refs.emplace_back(object);
      } else {
        refs.emplace_back(FindComponent<T>(*object, name));
      }
    }
  }

 private:
  template <typename T>
  void ReadInto(std::string_view name, const nlohmann::json& json, T& value) {
    try {
      value = json.get<T>();
    } catch (const std::exception& error) {
      Fail(name, error.what());
    }
  }
  template <typename T>
  T* FindComponent(GameObject& object, std::string_view name);
  GameObject* Locate(std::string_view name);
  std::string PathOf(const Handle& handle) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view message) const;

  Mode _mode;
  nlohmann::json* _data;
  ObjectResolver* _resolver;
  std::vector<std::string> _names;
};

}  // namespace engine

#include "engine/scene/game_object.hpp"

namespace engine {
template <typename T>
T* Fields::FindComponent(GameObject& object, std::string_view name) {
  T* component = object.GetComponent<T>();
  if (!component) Fail(name, "points at an object without the component it needs");
  return component;
}
}  // namespace engine

namespace nlohmann {
template <glm::length_t N>
struct adl_serializer<glm::vec<N, float, glm::defaultp>> {
  static void to_json(json& j, const glm::vec<N, float, glm::defaultp>& v) {
    j = json::array();
    for (glm::length_t i = 0; i < N; ++i) j.push_back(v[i]);
  }
  static void from_json(const json& j, glm::vec<N, float, glm::defaultp>& v) {
    if (!j.is_array() || j.size() < 2 || j.size() > static_cast<std::size_t>(N)) {
      throw std::invalid_argument("a vector is a list of 2 to " + std::to_string(N) + " numbers");
    }
    for (glm::length_t i = 0; i < N; ++i) v[i] = i < static_cast<glm::length_t>(j.size()) ? j[i].get<float>() : v[i];
  }
};
}  // namespace nlohmann
