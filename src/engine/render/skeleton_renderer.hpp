#pragma once

#include "engine/render/render_component.hpp"

namespace engine {

class SkeletonAnimation;
class SpriteLibrary;

/// Draws the posed skeleton of the SkeletonAnimation on its object: each slot's picture from the sprite
/// library, back to front, on this renderer's sorting layer and order. Slots whose pictures share an atlas
/// page go out in one draw call. Every picture of the rig is asked for as soon as the rig is there, drawn or
/// not, so the first frame that shows the skeleton has them; a slot shows once its picture is in. An additive
/// slot adds its light whatever the renderer's own blend.
class SkeletonRenderer : public RenderComponent {
 public:
  /// The animation drawn: the one on this object.
  SkeletonAnimation* Animation() const;

  void Submit(DrawContext& context) override;
  void Update() override;

 private:
  Injected<SpriteLibrary> _library{kOptional};
};

}  // namespace engine
