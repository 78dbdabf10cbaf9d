#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/event_system.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

/// A scene with a screen-sized root canvas, an event system and a way to run frames. Canvas space has its
/// origin at the screen's centre, so the canvas point (x, y) is the screen point (540 + x, 960 - y).
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    scene.SetContainer(&container);
    root = scene.CreateObjectWith<RectTransform>("UIRoot");
    Canvas::FitToScreen(root->GetTransformAs<RectTransform>(), events.Screen());
    root->AddComponent<Canvas>();
  }
  ~WidgetTest() override { scene.Shutdown(); }

  /// A child with a rect of `size` centred at (x, y) of its parent's centre.
  GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    GameObject* object = scene.CreateObjectWith<RectTransform>(name, parent ? parent : root);
    auto& rect = object->GetTransformAs<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
  }
  /// A box with an image that takes touches.
  GameObject* ImageBox(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    GameObject* object = Box(name, parent, size, at);
    object->AddComponent<Image>();
    return object;
  }
  static RectTransform& RectOf(GameObject* object) { return object->GetTransformAs<RectTransform>(); }
  /// The screen point of a canvas point.
  static glm::vec2 Screen(glm::vec2 canvas) { return {540 + canvas.x, 960 - canvas.y}; }

  void Frame(double seconds = 1.0 / 60) {
    clock.BeginFrame(seconds);
    scene.UpdateComponents();
    scene.StepRoutines();
    scene.FlushDestroyed();
  }
  /// A press at `from`, moved in `steps` frames to `to`, then released; canvas points.
  void Swipe(glm::vec2 from, glm::vec2 to, int steps = 6) {
    events.Press(Screen(from));
    for (int i = 1; i <= steps; ++i) {
      events.Move(Screen(from + (to - from) * (static_cast<float>(i) / steps)));
      Frame();
    }
    events.Release(Screen(to));
  }

  Log log;
  FrameClock clock;
  Container container{log};
  Scene scene{log, clock};
  EventSystem events{scene};
  GameObject* root = nullptr;
  std::vector<std::string> errors;
};

}  // namespace engine
