/*
 * Turns the current pose of a skeleton into textured quads for the interface mesh. Update looks up
 * the pictures once the skeleton exists, and Populate looks them up again as it adds a quad for
 * each visible slot in the order the animation gives them.
 */
#include "engine/widgets/skeleton_graphic.hpp"

#include "engine/animation/posed_slot.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/ui_mesh.hpp"

namespace engine {

SkeletonAnimation* SkeletonGraphic::Animation() const { return GetComponent<SkeletonAnimation>(); }

void SkeletonGraphic::Populate(UiMesh& mesh) {
  const SkeletonAnimation* animation = Animation();
  if (!animation || !_sprites || !animation->Skeleton()) return;
  const Color tint = DrawColor();
  if (tint.a <= 0) return;
  for (const PosedSlot& slot : animation->Slots()) {
    if (!slot.Visible()) continue;
    const Sprite* sprite = _sprites->FindSprite(slot.picture);
    // A picture without a texture leaves out its own slot only; the rest of the figure still
    // draws.
    if (!sprite || !sprite->texture) continue;
    // The object's space, not the world: the interface places the mesh by the graphic's own transform.
    const glm::vec2 low = -slot.pivot * slot.size, high = (glm::vec2(1) - slot.pivot) * slot.size;
    // The third component of 1 makes the matrix apply its translation, and the scale comes last,
    // so offsets between bones grow with the pictures.
    auto at = [&](float x, float y) { return glm::vec2(slot.skeletonMatrix * glm::vec3(x, y, 1)) * _pixelsPerUnit; };
    const glm::vec2 corners[4] = {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
    const glm::vec4 uv = sprite->uv;
    // Same order as the corners: low left, high left, high right, low right. The low edge takes
    // uv.w and the high edge uv.y.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    mesh.AddQuad(sprite->texture, corners, uvs, slot.color * tint);
  }
}

void SkeletonGraphic::Update() {
  const SkeletonAnimation* animation = Animation();
  if (!_sprites) {
    Component::Update();
    return;
  }
  // Leaves before the base call, so a later update can still make the requests.
  if (!animation || !animation->Skeleton()) return;  // the rig is still on its way
  for (const PosedSlot& slot : animation->Slots()) {
    // Called for the lookup alone; slots hidden in this pose are included.
    if (!slot.picture.empty()) (void)_sprites->FindSprite(slot.picture);
  }
  Component::Update();  // once is enough: the pictures stay for the run
}

void SkeletonGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("pixelsPerUnit", _pixelsPerUnit);
}

}  // namespace engine
