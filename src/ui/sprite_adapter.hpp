#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Image;
}

namespace stelvane {

/// Fits an icon into a box by its longer side: the image takes its picture's own size, then a uniform scale
/// brings the longer side down to the box. Pictures that fit already keep their size.
class SpriteAdapter final : public engine::Component {
 public:
  void AdjustScale();
  void SetFixedSize(float width, float height);
  /// The scale for a picture of w by h in a box of W by H.
  static float FitScale(float w, float h, float W, float H);

  void Describe(engine::Fields& fields) override;

 protected:
  void Start() override;

 private:
  float _adjustedWidth = 0;
  float _adjustedHeight = 0;
  bool _isAutoStart = true;
  Ref<engine::Image> _img;
};

}  // namespace stelvane
