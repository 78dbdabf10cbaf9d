#pragma once

#include "engine/scene/component.hpp"

namespace stelvane {

/// A label that shows the application's version, as "v1.2.3".
class VersionText final : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace stelvane
