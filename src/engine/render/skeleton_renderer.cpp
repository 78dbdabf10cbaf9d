#include "engine/render/skeleton_renderer.hpp"

#include "engine/animation/posed_slot.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

SkeletonAnimation* SkeletonRenderer::Animation() const { return GetComponent<SkeletonAnimation>(); }

void SkeletonRenderer::Submit(DrawContext& context) {
  const SkeletonAnimation* animation = Animation();
  if (!animation || !_library || !animation->Skeleton() || animation->Alpha() <= 0) return;
  for (const PosedSlot& slot : animation->Slots()) {
    if (!slot.Visible()) continue;
    const Sprite* sprite = _library->FindSprite(slot.picture);
    if (!sprite || !sprite->texture || sprite->texture == context.Target()) continue;
    // The slot's own size and pivot place the picture, so a picture of another size still fills its place.
    const glm::mat3 toPixels = context.PixelsFrom(slot.matrix);
    const glm::vec2 low = -slot.pivot * slot.size, high = (glm::vec2(1) - slot.pivot) * slot.size;
    auto at = [&toPixels](float x, float y) {
      const glm::vec3 point = toPixels * glm::vec3(x, y, 1);
      return glm::vec2(point.x, point.y);
    };
    const std::array<glm::vec2, 4> corners{at(low.x, high.y), at(high.x, high.y), at(high.x, low.y), at(low.x, low.y)};
    if (!context.InView(corners)) continue;
    context.Batch().AddQuad(sprite->texture, corners, sprite->UvRect(), slot.color,
                            slot.additive ? BlendMode::Additive : Blend(), Key());
  }
}

void SkeletonRenderer::Update() {
  const SkeletonAnimation* animation = Animation();
  if (!_library) {
    Component::Update();
    return;
  }
  if (!animation || !animation->Skeleton()) return;  // the rig is still on its way
  // Every attachment, not only those at rest: a blink or a hurt face must not wait for a picture either.
  for (const SlotData& slot : animation->Skeleton()->Slots()) {
    for (const AttachmentData& attachment : slot.attachments) {
      if (!attachment.picture.empty()) (void)_library->FindSprite(attachment.picture);
    }
  }
  Component::Update();  // once is enough: the pictures stay for the run
}

}  // namespace engine
