#pragma once

#include "engine/widgets/graphic.hpp"

#include <glm/glm.hpp>

namespace engine {

class Texture;

/// A whole texture in a rectangle, such as a video's frames or a camera's picture, showing the part `uvRect`
/// (x, y, width, height in texture coordinates, v down).
class RawImage : public Graphic {
 public:
  const Texture* GetTexture() const { return _texture; }
  /// The texture must outlive its use here, or be taken away first.
  void SetTexture(const Texture* texture) { _texture = texture; }
  glm::vec4 UvRect() const { return _uvRect; }
  void SetUvRect(glm::vec4 rect) { _uvRect = rect; }

  void Populate(UiMesh& mesh) override;
  void Describe(Fields& fields) override;

 private:
  const Texture* _texture = nullptr;
  glm::vec4 _uvRect{0, 0, 1, 1};
};

}  // namespace engine
