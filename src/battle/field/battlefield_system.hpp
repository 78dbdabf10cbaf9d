#pragma once

#include <glm/vec2.hpp>

#include "engine/inject/hooks.hpp"
#include "engine/inject/injected.hpp"
#include "engine/render/draw_types.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// The world rectangles of one battle, worked out once from the screen's pixel size: where the Stelvane
/// may move, where projectiles and minions stay alive, where waves appear, and the heights of the screen's
/// edges. It also shows the darkening of bullet time and the fog. Rectangles are (x min, y min, width,
/// height) in world units with y up.
class BattlefieldSystem final : public engine::Initializable {
 public:
  struct Rects {
    engine::RectF stelvaneMove;
    engine::RectF visible;
    engine::RectF minionSpawn;
    float topScreenLine = 0;
    float bottomScreenLine = 0;
  };
  /// The rectangles for a screen of `pixels`, the field centred on the world origin.
  static Rects Compute(glm::vec2 pixels);

  BattlefieldSystem(engine::GameObject* fog, engine::SpriteRenderer* bulletTimeMask, glm::vec2 bossMoveBoundaryMin,
                    glm::vec2 bossMoveBoundarySize);

  void Initialize() override;

  const engine::RectF& StelvaneMoveBoundary() const { return _rects.stelvaneMove; }
  const engine::RectF& VisibleBoundary() const { return _rects.visible; }
  const engine::RectF& MinionSpawnBoundary() const { return _rects.minionSpawn; }
  float TopScreenLine() const { return _rects.topScreenLine; }
  float BottomScreenLine() const { return _rects.bottomScreenLine; }
  glm::vec2 BossMoveBoundaryMin() const { return _bossMoveBoundaryMin; }
  glm::vec2 BossMoveBoundarySize() const { return _bossMoveBoundarySize; }

  /// Fades the mask in from transparent over 0.3 s of real time, unless it is up already.
  void OpenBulletTimeMask();
  void CloseBulletTimeMask();
  /// The fog, from the start of a phase's play until the battle is cleaned.
  void StartGame();
  void ResetState();

 private:
  Injected<engine::Camera> _mainCamera;
  Injected<engine::TweenRunner> _tweens;
  engine::GameObject* _fog;
  engine::SpriteRenderer* _mask;
  glm::vec2 _bossMoveBoundaryMin;
  glm::vec2 _bossMoveBoundarySize;
  Rects _rects;
};

}  // namespace stelvane
