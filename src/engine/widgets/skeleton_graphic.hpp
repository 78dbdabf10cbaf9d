#pragma once

#include "engine/inject/injected.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {

class SkeletonAnimation;
class SpriteSource;

/// Draws the posed skeleton of the SkeletonAnimation on its object inside the interface, so that a
/// character can stand on a screen among the widgets. The skeleton's origin sits on the rectangle's pivot
/// and one skeleton unit spans `pixelsPerUnit` interface pixels, the world's own scale by default. Slots
/// draw back to front, tinted by the graphic's colour; each picture shows once it has loaded. The
/// interface has one blend, so additive slots draw as ordinary ones here.
class SkeletonGraphic : public Graphic {
 public:
  /// The animation drawn: the one on this object.
  SkeletonAnimation* Animation() const;

  float PixelsPerUnit() const { return _pixelsPerUnit; }
  void SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels; }

  void Populate(UiMesh& mesh) override;
  void Describe(Fields& fields) override;

 protected:
  /// Asks for the pictures of the pose once the rig is there, so that the first drawing has them.
  void Update() override;

 private:
  Injected<SpriteSource> _sprites{kOptional};
  float _pixelsPerUnit = 100;
};

}  // namespace engine
