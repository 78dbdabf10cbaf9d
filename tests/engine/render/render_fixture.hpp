/*
 * Gives the render tests a hidden window with a renderer on it, plus two colour helpers. SetUp
 * opens a 200 by 400 window, and a test may call Open again for another window size while the
 * logical screen stays the same. The renderer is built on the window, so it is torn down first
 * everywhere.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"

namespace engine::testing_support {

/// A small hidden window and its renderer; the logical screen is 200 by 400.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { Open({200, 400}); }

  // Textures made before a second Open belong to the renderer destroyed here, so a test creates
  // its textures after reopening.
  void Open(glm::ivec2 windowSize) {
    renderer.reset();
    window.reset();
    log.SetEnabled(false);
    window = std::make_unique<Window>(
        WindowOptions{.title = "test", .logicalSize = {200, 400}, .size = windowSize, .hidden = true}, log);
    renderer = std::make_unique<Renderer>(*window, log, RendererOptions{.vsync = false});
  }

  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  static Bitmap Solid(int width, int height, Color8 color) { return Bitmap(width, height, color); }

  Log log;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

/// The colour of a byte quadruple, for tints.
inline Color Tint(Color8 color) { return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f}; }

/// Colours agree within `tolerance` on every channel (blending rounds differently on different cards).
inline ::testing::AssertionResult Near(Color8 actual, Color8 expected, int tolerance = 3) {
  // Both differences are tested so that the sign does not matter: with a tolerance of 3, an
  // expected 128 accepts 125 to 131.
  auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                       << "," << int(actual.a) << "), wanted (" << int(expected.r) << ","
                                       << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

}  // namespace engine::testing_support
