#pragma once

#include "framework/engine_names.hpp"

namespace engine {
class RectTransform;
}

namespace stelvane {

/// The control a tutorial step points at, and the finger's turn in degrees.
struct TutorialScreenData {
  Ref<engine::RectTransform> Target;
  float FingerDegree = 0;
};

}  // namespace stelvane
