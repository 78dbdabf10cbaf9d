/*
 * Turns layer names into drawing positions by searching a list whose order is the drawing order,
 * after the constructor has made sure that names are unique and "Default" is among them.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

SortingLayers::SortingLayers() : _names{"Default"} {}

SortingLayers::SortingLayers(std::vector<std::string> names) : _names(std::move(names)) {
  for (std::size_t i = 0; i < _names.size(); ++i) {
    // Searches only the names before this one, so a name does not match itself and the second of
    // two equal names throws.
    if (std::find(_names.begin(), _names.begin() + static_cast<std::ptrdiff_t>(i), _names[i]) !=
        _names.begin() + static_cast<std::ptrdiff_t>(i))
      throw std::invalid_argument("The sorting layer '" + _names[i] + "' is named twice");
  }
  const int found = Find("Default");
  if (found < 0) throw std::invalid_argument("The sorting layers need a layer named 'Default'");
  _default = found;
}

int SortingLayers::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _names.size(); ++i)
    if (_names[i] == name) return static_cast<int>(i);
  return -1;
}

int SortingLayers::IndexOf(std::string_view name) const {
  const int found = Find(name);
  return found < 0 ? _default : found;
}

}  // namespace engine
