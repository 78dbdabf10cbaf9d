#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class Container;

/// A component that fills a container: a scene's, or the container of the template that carries it.
class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
