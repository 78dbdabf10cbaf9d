#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/contact_world.hpp"

namespace engine {

/// The names of a game's collider layers. Content speaks of layers by name; colliders and queries carry numbers.
class PhysicsLayers {
 public:
  static constexpr int Count = 32;

  /// The number of `name`, given the first free number when the name is new. Throws when all are taken.
  int Define(std::string_view name);
  std::optional<int> Find(std::string_view name) const;
  /// Throws for a name that was never defined, so a typing error in content does not silently match nothing.
  int Get(std::string_view name) const;
  LayerMask Mask(std::initializer_list<std::string_view> names) const;
  const std::string& Name(int layer) const;

 private:
  std::array<std::string, Count> _names;
  int _used = 0;
};

}  // namespace engine
