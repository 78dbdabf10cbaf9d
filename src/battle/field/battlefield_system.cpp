/*
 * Derives the battle's world rectangles from the camera's pixel size and switches the fog and the
 * bullet time mask. Initialize fills the rectangles and fits the mask, so the boundary getters
 * hold nothing useful before it. The fog and the mask may both be null, and their calls then do
 * nothing.
 */
#include "battle/field/battlefield_system.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/constants/constant.hpp"

namespace stelvane {

BattlefieldSystem::Rects BattlefieldSystem::Compute(glm::vec2 pixels) {
  const float aspect = pixels.y > 0 ? pixels.x / pixels.y : 0;
  const float design = static_cast<float>(Constant::DesignWidth) / static_cast<float>(Constant::DesignHeight);
  float width, height, marginH, marginV;
  if (aspect > design) {  // wider than the design: the design's own field, wider margins at the sides
    width = design * static_cast<float>(Constant::DesignHeight);
    height = static_cast<float>(Constant::DesignHeight);
    marginH = 8;
    marginV = 4;
  } else {
    // A narrower screen shrinks width and height together, so the field keeps the design's
    // proportions.
    width = aspect * static_cast<float>(Constant::DesignHeight);
    height = width / design;
    marginH = 5;
    marginV = 5;
  }
  width /= 100;
  height /= 100;
  Rects rects;
  rects.stelvaneMove = {-width / 2, -height / 2, width, height};
  rects.visible = {-(width + marginH) / 2, -(height + marginV) / 2, width + marginH, height + marginV};
  // The strip starts 0.5 above the move field and ends 0.5 below the visible top. For a field 16
  // high with a margin of 5 it runs from 8.5 to 10, under a visible edge at 10.5.
  rects.minionSpawn = {-width / 2 + 1.5f, height / 2 + 0.5f, width - 3, marginV / 2 - 1};
  rects.topScreenLine = pixels.y / 200;
  rects.bottomScreenLine = -pixels.y / 200;
  return rects;
}

BattlefieldSystem::BattlefieldSystem(engine::GameObject* fog, engine::SpriteRenderer* bulletTimeMask,
                                     glm::vec2 bossMoveBoundaryMin, glm::vec2 bossMoveBoundarySize)
    : _fog(fog),
      _mask(bulletTimeMask),
      _bossMoveBoundaryMin(bossMoveBoundaryMin),
      _bossMoveBoundarySize(bossMoveBoundarySize) {}

void BattlefieldSystem::Initialize() {
  const engine::RectF pixels = _mainCamera->PixelRect();
  _rects = Compute({pixels.width, pixels.height});
  if (_mask && _mask->GetSprite()) {
    const glm::vec2 half = _mask->GetSprite()->WorldSize() / 2.0f;
    const float size = _mainCamera->OrthographicSize();
    if (half.x > 0 && half.y > 0) {
      // Camera extent divided by sprite extent: a view 7.2 wide over a sprite 3.6 wide gives a
      // scale of 2. The check above keeps an empty sprite from dividing by zero.
      _mask->GetTransform().SetLocalScale(
          {2 * size * _mainCamera->Aspect() / (2 * half.x), 2 * size / (2 * half.y), 1});
    }
  }
}

void BattlefieldSystem::OpenBulletTimeMask() {
  // The active flag doubles as the "already open" state, so a repeated call does not restart the
  // fade.
  if (!_mask || _mask->GetGameObject().ActiveSelf()) return;
  _mask->GetGameObject().SetActive(true);
  _mask->SetColor(engine::Color{0, 0, 0, 0});
  engine::SpriteRenderer* mask = _mask;
  _tweens
      ->Fade(
          mask->GetHandle(), [mask] { return mask->GetColor().a; },
          [mask](float alpha) {
            engine::Color color = mask->GetColor();
            color.a = alpha;
            mask->SetColor(color);
          },
          1.0f, 0.3f)
      .SetUnscaled();
}

void BattlefieldSystem::CloseBulletTimeMask() {
  if (_mask) _mask->GetGameObject().SetActive(false);
}

void BattlefieldSystem::StartGame() {
  if (_fog) _fog->SetActive(true);
}

void BattlefieldSystem::ResetState() {
  if (_fog) _fog->SetActive(false);
}

}  // namespace stelvane
