#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace playtest {

/// What a shown text says, and whether it fits its box.
struct ShownText {
  std::string text;
  bool overflow = false;
};

/// What the interface toolkit knows of the screen: where objects are, what takes touches and what text
/// they show. The tool's taps and its state go through it, so they follow the toolkit's own hit test
/// rather than a copy of its rules.
class InterfaceView {
 public:
  virtual ~InterfaceView() = default;

  /// The object's box on the logical screen: x and y of its top left, width, height. Nothing when it has none.
  virtual std::optional<glm::vec4> ScreenRect(const engine::GameObject& object) const = 0;
  /// Whether a touch on the object would do something: a press, a click or a drag.
  virtual bool Tappable(const engine::GameObject& object) const = 0;
  /// The object that a touch at `point` reaches first, or null.
  virtual const engine::GameObject* HitAt(glm::vec2 point) const = 0;
  /// Whether `a` is in front of `b`, so that it would take a touch where both are.
  virtual bool InFront(const engine::GameObject& a, const engine::GameObject& b) const = 0;
  virtual std::optional<ShownText> Text(const engine::GameObject& object) const = 0;
};

}  // namespace playtest
