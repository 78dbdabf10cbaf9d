#pragma once

#include "engine/widgets/event_system.hpp"
#include "engine/widgets/screen_space.hpp"
#include "playtest/interface_view.hpp"

namespace playtest {

/// The interface toolkit's view of a scene: boxes from rect transforms, the toolkit's own hit test, the
/// canvases' drawing order, and the texts of labels. It keeps an event system of its own for its queries
/// only; taps still go through the game's input like any finger.
class WidgetInterfaceView final : public InterfaceView {
 public:
  WidgetInterfaceView(engine::Scene& scene, engine::ScreenSpace screen);

  std::optional<glm::vec4> ScreenRect(const engine::GameObject& object) const override;
  /// The object itself answers a press, a click or a drag.
  bool Tappable(const engine::GameObject& object) const override;
  const engine::GameObject* HitAt(glm::vec2 point) const override;
  /// Goes by what each object has drawn front-most, itself or below it; what draws nothing is behind all.
  bool InFront(const engine::GameObject& a, const engine::GameObject& b) const override;
  std::optional<ShownText> Text(const engine::GameObject& object) const override;

 private:
  /// The place in drawing order of the front-most graphic on or below `object`; -1 when it draws nothing.
  long FrontRank(const engine::GameObject& object) const;

  engine::Scene& _scene;
  engine::ScreenSpace _screen;
  engine::EventSystem _events;
};

}  // namespace playtest
