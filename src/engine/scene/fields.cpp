/*
 * Resolves a template's object references, turns handles back into paths and finds the keys that
 * no field took. Unvisited compares against the names gathered so far, so its answer is complete
 * only after Describe has run.
 */
#include "engine/scene/fields.hpp"

#include "engine/scene/component.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

std::vector<std::string> Fields::Unvisited() const {
  std::vector<std::string> unknown;
  if (!_data->is_object()) return unknown;
  for (const auto& [key, value] : _data->items()) {
    if (std::find(_names.begin(), _names.end(), key) == _names.end()) unknown.push_back(key);
  }
  return unknown;
}

GameObject* Fields::Locate(std::string_view name) {
  auto it = _data->find(name);
  // A missing key falls back to the field's own name and may quietly find nothing; an explicit
  // null means no object, and a path that finds nothing is an error. Callers must have checked
  // _resolver.
  if (it == _data->end()) return _resolver->ResolveObject(name);
  if (it->is_null()) return nullptr;
  if (!it->is_string()) Fail(name, "a reference is the path of an object");
  GameObject* object = _resolver->ResolveObject(it->get<std::string>());
  if (!object) Fail(name, fmt::format("names '{}', which the template does not have", it->get<std::string>()));
  return object;
}

std::string Fields::PathOf(const Handle& handle) const {
  auto* object = static_cast<engine::Object*>(handle.Target());
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject->Path();
  // A component is recorded by its object's path; reading finds it again there by its type.
  if (auto* component = dynamic_cast<Component*>(object)) return component->GetGameObject().Path();
  return {};
}

void Fields::Fail(std::string_view name, std::string_view message) const {
  throw std::invalid_argument(fmt::format("field '{}': {}", name, message));
}

}  // namespace engine
