/*
 * Gives graphics their rectangle, a default hit test over all of it, and their serialised fields.
 */
#include "engine/widgets/graphic.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <stdexcept>

namespace engine {

RectTransform& Graphic::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  // The path in the message tells which object was set up without a rect transform.
  if (!rect) throw std::logic_error("an interface graphic needs a rect transform on '" + GetGameObject().Path() + "'");
  return *rect;
}

bool Graphic::HitsLocalPoint(glm::vec2 local) const { return Rect().Rect().Contains(local); }

void Graphic::Describe(Fields& fields) {
  fields.Value("color", _color);
  fields.Value("raycastTarget", _raycastTarget);
}

}  // namespace engine
