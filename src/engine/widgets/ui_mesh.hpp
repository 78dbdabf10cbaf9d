#pragma once

#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Texture;

/// One corner of an interface triangle, in the element's own space (pixels, y up).
struct UiVertex {
  glm::vec2 position{0, 0};
  glm::vec2 uv{0, 0};  // texture coordinates, v down
  Color color;
};

/// The triangles of one texture.
struct UiMeshPart {
  const Texture* texture = nullptr;  // null: flat colour
  std::vector<UiVertex> vertices;
  std::vector<int> indices;
};

/// What a graphic draws: triangles in its own space, grouped by texture in drawing order.
class UiMesh {
 public:
  /// The part to add to: the last one if it has `texture`, else a new one.
  UiMeshPart& Part(const Texture* texture);
  /// A quad from lower left `min` to upper right `max`, with `uv` as u0, v0 (top), u1, v1 (bottom).
  void AddQuad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, Color color);
  /// A quad with corners lower left, upper left, upper right, lower right and their texture points.
  void AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color);
  /// The same with a colour for each corner.
  void AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
               const Color (&colors)[4]);
  void Clear() { _parts.clear(); }
  const std::vector<UiMeshPart>& Parts() const { return _parts; }
  std::size_t QuadCount() const;

 private:
  std::vector<UiMeshPart> _parts;
};

}  // namespace engine
