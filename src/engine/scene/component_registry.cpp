/*
 * Keeps the component entries by name and refuses a second one under the same name.
 */
#include "engine/scene/component_registry.hpp"

#include "engine/scene/component.hpp"

#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(Entry entry) {
  if (_entries.contains(entry.name)) throw std::logic_error("Component '" + entry.name + "' is registered twice");
  // The key needs its own copy, since the entry is moved in together with its name.
  std::string name = entry.name;
  _entries.emplace(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = _entries.find(name);
  return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace engine
