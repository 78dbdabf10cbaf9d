#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Clips what is drawn below it to its own rectangle, and lets no touch through outside it: the viewport of a
/// scroll view.
class RectMask : public Component {};

}  // namespace engine
