#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's sorting layers, in the order they are drawn: a later layer covers an earlier one whatever the
/// order inside the layers. The game names them once; a renderer names its layer and is drawn on "Default"
/// when the name is unknown.
class SortingLayers {
 public:
  /// Only "Default".
  SortingLayers();
  /// Must hold "Default"; throws std::invalid_argument otherwise or for a name given twice.
  explicit SortingLayers(std::vector<std::string> names);

  /// The layer's place in the drawing order, or -1 for a name that is not a layer.
  int Find(std::string_view name) const;
  /// The layer's place, or that of "Default" for a name that is not a layer.
  int IndexOf(std::string_view name) const;
  int DefaultIndex() const { return _default; }
  const std::vector<std::string>& Names() const { return _names; }

 private:
  std::vector<std::string> _names;
  int _default = 0;
};

}  // namespace engine
