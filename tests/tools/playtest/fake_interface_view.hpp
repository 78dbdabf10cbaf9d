/*
 * Answers a playtest's questions about the screen from boxes that a test adds by hand, with no
 * layout or drawing. The order of the list is the depth, and hits, order and lookups walk it from
 * the front; texts are kept apart, by object.
 */
#pragma once

#include "engine/scene/game_object.hpp"
#include "playtest/interface_view.hpp"

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// A screen of boxes named by object path, front-most first: the first box under a point takes a touch.
class FakeInterfaceView final : public InterfaceView {
 public:
  struct Box {
    // Not owned and compared by address alone.
    const engine::GameObject* object;
    // Left, top, width and height.
    glm::vec4 rect;
    bool tappable = true;
  };

  void Add(const engine::GameObject* object, glm::vec4 rect, bool tappable = true) {
    _boxes.push_back({object, rect, tappable});
  }
  /// Puts a box in front of all others.
  void AddInFront(const engine::GameObject* object, glm::vec4 rect, bool tappable = false) {
    // By default such a box is no button, yet it still takes the touches meant for what lies
    // behind it.
    _boxes.insert(_boxes.begin(), {object, rect, tappable});
  }
  void SetText(const engine::GameObject* object, ShownText text) { _texts[object] = std::move(text); }

  std::optional<glm::vec4> ScreenRect(const engine::GameObject& object) const override {
    if (const Box* box = Find(object)) return box->rect;
    return std::nullopt;
  }
  bool Tappable(const engine::GameObject& object) const override {
    const Box* box = Find(object);
    return box && box->tappable;
  }
  const engine::GameObject* HitAt(glm::vec2 point) const override {
    for (const Box& box : _boxes) {
      // The right and bottom edges are left out, so boxes side by side share no point: one at 270
      // with width 540 ends just before 810.
      if (point.x >= box.rect.x && point.y >= box.rect.y && point.x < box.rect.x + box.rect.z &&
          point.y < box.rect.y + box.rect.w) {
        return box.object;
      }
    }
    return nullptr;
  }
  bool InFront(const engine::GameObject& a, const engine::GameObject& b) const override { return Index(a) < Index(b); }
  std::optional<ShownText> Text(const engine::GameObject& object) const override {
    const auto found = _texts.find(&object);
    if (found == _texts.end()) return std::nullopt;
    return found->second;
  }

 private:
  const Box* Find(const engine::GameObject& object) const {
    for (const Box& box : _boxes) {
      if (box.object == &object) return &box;
    }
    return nullptr;
  }
  std::size_t Index(const engine::GameObject& object) const {
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
      if (_boxes[i].object == &object) return i;
    }
    // An object without a box ranks behind all boxes.
    return _boxes.size();
  }

  std::vector<Box> _boxes;
  std::map<const engine::GameObject*, ShownText> _texts;
};

}  // namespace playtest
