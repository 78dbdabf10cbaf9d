#pragma once

namespace stelvane {

/// A part of a screen whose drawing order follows the tier its screen sits on.
class ILayerOrderSettable {
 public:
  virtual ~ILayerOrderSettable() = default;
  virtual void SetLayerOrder(int layerOrder) = 0;
};

}  // namespace stelvane
