/*
 * Gives each new name the next number from 0 up and turns names into numbers or masks; the names
 * in use fill the first `_used` slots, so a lookup scans just those.
 */
#include "engine/physics/physics_layers.hpp"

#include <stdexcept>

namespace engine {

int PhysicsLayers::Define(std::string_view name) {
  // Checked before the room test, so a known name gets its number back even when all 32 are taken.
  if (auto found = Find(name)) return *found;
  if (name.empty()) throw std::invalid_argument("PhysicsLayers: a layer needs a name");
  if (_used == Count) throw std::length_error("PhysicsLayers: all 32 layers are taken");
  _names[_used] = std::string(name);
  return _used++;
}

std::optional<int> PhysicsLayers::Find(std::string_view name) const {
  for (int i = 0; i < _used; ++i) {
    if (_names[i] == name) return i;
  }
  return std::nullopt;
}

int PhysicsLayers::Get(std::string_view name) const {
  if (auto found = Find(name)) return *found;
  throw std::out_of_range("PhysicsLayers: no layer named '" + std::string(name) + "'");
}

LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  // Names on layers 0 and 3 give 1 | 8 = 9; no names give 0.
  for (std::string_view name : names) mask |= LayerBit(Get(name));
  return mask;
}

const std::string& PhysicsLayers::Name(int layer) const {
  if (layer < 0 || layer >= _used) throw std::out_of_range("PhysicsLayers: no such layer number");
  return _names[layer];
}

}  // namespace engine
