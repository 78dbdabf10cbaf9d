#pragma once

#include <glm/vec2.hpp>

#include "engine/inject/injected.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class EventSystem;
class FrameClock;
class Input;
class SignalBus;
class Transform;
}  // namespace engine

namespace stelvane {

class BattlefieldSystem;
class GamePlaySystem;
class Stelvane;

/// Turns the finger into the Stelvane's movement: while a press that began on the battlefield is held, the
/// unit glides towards a point half a unit above the finger, inside the battlefield's movement rectangle.
/// It also tells the battle when the finger goes down and comes up, for bullet time.
class StelvaneMove final : public engine::Component {
 public:
  static constexpr float FingerOffset = 0.5f;
  static constexpr std::string_view AnimationMove = "move";

  /// The unit stops following the finger until it is lifted and pressed again; no signal.
  void TriggerPressUp() { SetPressed(false); }
  bool IsPressed() const { return _pressed; }

  /// A press at a screen point, in logical pixels from the top left; ignored over the interface.
  void OnPressDown(glm::vec2 screenPosition);
  void OnPressUp();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetPressed(bool pressed);
  void ReadInput();
  void Follow(glm::vec2 screenPosition);
  /// Leans into the glide while the unit travels and settles back when it stands.
  void ShowMoving(bool moving);

  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<Stelvane> _stelvane;
  Injected<engine::Camera> _mainCamera;
  Injected<BattlefieldSystem> _battlefieldSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Input> _playerInput{kOptional};
  Injected<engine::EventSystem> _eventSystem{kOptional};
  Injected<engine::FrameClock> _clock;

  bool _pressed = false;
  bool _moving = false;
  engine::RectF _moveBoundary{};
  engine::Transform* _cachedTransform = nullptr;
};

}  // namespace stelvane
