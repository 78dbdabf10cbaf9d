#pragma once

#include "engine/scene/component.hpp"

#include <memory>

namespace engine {

class Container;

/// The container of one template instance, filled by the installers on its root and asked first by its
/// components. It starts with the instance's first frame, ticks with it and shuts down with it.
class ObjectContext final : public Component {
 public:
  ObjectContext();
  ~ObjectContext() override;

  Container& GetContainer() const { return *_container; }
  void Open(Container& parent);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Container> _container;
};

}  // namespace engine
