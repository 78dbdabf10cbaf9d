#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/installer.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Camera;
class CameraImpulse;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace stelvane {

class BackgroundController;
class ItemController;
class MinionController;
class RollingBattlefield;

/// Binds the battlefield's scene components and the battle's systems, in the order their hooks run. It
/// sits on the battle's part of the main scene and fills the game's own container, since the procedures
/// and screens reach the battle through it; the objects it hands over are set on it there. A field without
/// a camera gets a plain one, so the systems stand even over content that has no battlefield.
class GamePlayInstaller final : public engine::Installer {
 public:
  static constexpr const char* SceneTemplate = "GamePlay/GamePlayScene.prefab";

  void InstallBindings(engine::Container& container) override;
  bool FillsEnclosingContainer() const override { return true; }
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<RollingBattlefield> _rollingBattlefield;
  engine::Ref<engine::GameObject> _fog;
  engine::Ref<engine::SpriteRenderer> _bulletTimeMask;
  glm::vec2 _bossMoveBoundaryMinPosition{0.1f, 0.45f};
  glm::vec2 _bossMoveBoundarySize{0.8f, 0.35f};
  engine::Ref<BackgroundController> _backgroundController;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::CameraImpulse> _impulseSource;
  /// Where effects and the boss are made.
  engine::Ref<engine::GameObject> _effects;
  engine::Ref<engine::GameObject> _quorathParent;
  engine::Ref<engine::GameObject> _stelvaneParent;
  // The waves and the items.
  engine::Ref<MinionController> _minionController;
  engine::Ref<ItemController> _itemController;
};

}  // namespace stelvane
