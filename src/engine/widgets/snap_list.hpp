#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/scroll_rect.hpp"

#include <string>

namespace engine {

class Instantiator;

/// A horizontal scroll of panels (the content's active children) that always comes to rest with one panel
/// centred. A flick goes on to the next panel that way; a slow release goes to the nearest. It tells which panel
/// is centred only when it has come to rest there, and not for the panel it starts on, so setting the list up
/// reports nothing.
class SnapList : public ScrollRect {
 public:
  SnapList();

  int PanelCount() const;
  GameObject* Panel(int index) const;
  /// The panel whose centre is nearest the viewport's.
  int CenteredPanel() const;
  /// Moves to a panel: gliding, reported at rest if it is a new one; or at once, reporting nothing.
  void GoToPanel(int index, bool animate = true);
  bool AtRest() const { return _target < 0 && !Dragging() && Velocity() == glm::vec2(0); }

  /// Puts `panel` under the content at `index` (-1: at the end).
  void AddPanel(GameObject& panel, int index = -1);
  /// Instantiates a template as a panel, through the container in reach of this list.
  GameObject* AddPanelFromTemplate(std::string_view address, int index = -1);
  /// Destroys every panel.
  void RemoveAllPanels();

  /// The centred panel's index and the panel that was aimed at, once the list rests on a new panel.
  Event<int, int>& OnPanelCentered() { return _onPanelCentered; }

  /// A release faster than this (pixels a second) goes on to the next panel.
  void SetFlickSpeed(float speed) { _flickSpeed = speed; }
  /// Roughly how long the glide to a panel takes.
  void SetSnapTime(float seconds) { _snapTime = seconds; }

  void Describe(Fields& fields) override;

 protected:
  void OnDragEnded() override;
  void AfterStep(float dt) override;

 private:
  /// The content position that centres a panel.
  glm::vec2 PositionFor(int index) const;
  void Settle(int index);

  Injected<Instantiator> _instantiator{kOptional};
  float _flickSpeed = 500;
  float _snapTime = 0.15f;
  int _target = -1;
  glm::vec2 _snapVelocity{0, 0};
  int _settled = -1;
  Event<int, int> _onPanelCentered;
};

}  // namespace engine
