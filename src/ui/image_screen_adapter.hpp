#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

/// Fits a background picture inside the nearest canvas above it, keeping the picture's shape.
class ImageScreenAdapter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Start() override;

 private:
  float _imageDefaultWidth = 1024;
  float _imageDefaultHeight = 1696;
};

}  // namespace stelvane
