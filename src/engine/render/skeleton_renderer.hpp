#pragma once

#include "engine/render/render_component.hpp"

namespace engine {

class SkeletonAnimation;
class SpriteLibrary;

/// Draws the posed skeleton of the SkeletonAnimation on its object: each slot's picture from the sprite
/// library, back to front, on this renderer's sorting layer and order. Slots whose pictures share an atlas
/// page go out in one draw call. The pictures load on first sight, and a slot shows once its picture is in;
/// an additive slot adds its light whatever the renderer's own blend.
class SkeletonRenderer : public RenderComponent {
 public:
  /// The animation drawn: the one on this object.
  SkeletonAnimation* Animation() const;

  void Submit(DrawContext& context) override;

 private:
  Injected<SpriteLibrary> _library{kOptional};
};

}  // namespace engine
