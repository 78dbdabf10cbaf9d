#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class Container;

/// A component that fills a container: a scene's, or the container of the template that carries it.
class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
  /// True for the installer of a part of the main scene: its template then gets no container of its own,
  /// and the installer fills the one it is made under, which everything else of the game shares.
  virtual bool FillsEnclosingContainer() const { return false; }
};

}  // namespace engine
