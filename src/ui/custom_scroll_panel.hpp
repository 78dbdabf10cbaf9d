#pragma once

#include "engine/widgets/scroll_rect.hpp"

namespace stelvane {

/// A scroll view inside another that scrolls the other way: a drag across its own axis is handed to the
/// enclosing panel, so a row of cards in a vertical list scrolls sideways while the list still scrolls up and down.
class CustomScrollPanel final : public engine::ScrollRect {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1 };

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  CustomScrollPanel* Parent() const { return m_Parent; }
  Direction OwnDirection() const { return m_Direction; }

 protected:
  void Awake() override;

 private:
  bool HandsOver() const { return m_Parent && m_BeginDragDirection != m_Direction; }

  CustomScrollPanel* m_Parent = nullptr;
  Direction m_Direction = Direction::Vertical;
  Direction m_BeginDragDirection = Direction::Vertical;
};

}  // namespace stelvane
