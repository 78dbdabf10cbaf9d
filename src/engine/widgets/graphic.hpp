#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;
class UiMesh;

/// Something the interface draws in its rectangle: an image, a texture, a text. A graphic that is a raycast
/// target takes the touches that land on it, however transparent it is.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// A second colour laid over the first by a control showing its state (pressed, disabled).
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform& Rect() const;

  /// Adds this graphic's triangles, in its own space, to `mesh`.
  virtual void Populate(UiMesh& mesh) = 0;
  /// Whether a point in this graphic's own space hits it.
  virtual bool HitsLocalPoint(glm::vec2 local) const;

  void Describe(Fields& fields) override;

 protected:
  /// The colour to draw with: colour and tint together.
  Color DrawColor() const { return _color * _tint; }

 private:
  Color _color;
  Color _tint;
  bool _raycastTarget = true;
};

}  // namespace engine
