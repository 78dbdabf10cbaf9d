#include "engine/widgets/raw_image.hpp"

#include "engine/scene/fields.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/ui_mesh.hpp"

namespace engine {

void RawImage::Populate(UiMesh& mesh) {
  // No picture yet (a video still preparing) draws nothing rather than a white box.
  if (!_texture) return;
  const LocalRect rect = Rect().Rect();
  const glm::vec4 uv{_uvRect.x, _uvRect.y, _uvRect.x + _uvRect.z, _uvRect.y + _uvRect.w};
  mesh.AddQuad(_texture, rect.min, rect.Max(), uv, DrawColor());
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("uvRect", _uvRect);
}

}  // namespace engine
