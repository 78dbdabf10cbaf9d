#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

namespace engine {

/// A plain control that reports a click while it is interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<>& OnClick() { return _onClick; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  Event<> _onClick;
};

}  // namespace engine
