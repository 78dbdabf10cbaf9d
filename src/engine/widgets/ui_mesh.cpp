/*
 * Collects coloured, textured quads into parts that each use one texture. The simpler AddQuad
 * forms fill in corners or colours and pass on to the last one.
 */
#include "engine/widgets/ui_mesh.hpp"

namespace engine {

// Only the latest part is reused, which keeps the order of adding: textures A, B, A make three
// parts.
UiMeshPart& UiMesh::Part(const Texture* texture) {
  if (_parts.empty() || _parts.back().texture != texture) _parts.push_back(UiMeshPart{texture, {}, {}});
  return _parts.back();
}

void UiMesh::AddQuad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, Color color) {
  const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  // The top v goes with max.y, as y points up here.
  const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
  AddQuad(texture, corners, uvs, color);
}

void UiMesh::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color) {
  const Color colors[4] = {color, color, color, color};
  AddQuad(texture, corners, uvs, colors);
}

void UiMesh::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                     const Color (&colors)[4]) {
  UiMeshPart& part = Part(texture);
  const int first = static_cast<int>(part.vertices.size());
  for (int i = 0; i < 4; ++i) part.vertices.push_back(UiVertex{corners[i], uvs[i], colors[i]});
  // Two triangles share the diagonal from corner 0 to 2. A part's second quad gets 4, 5, 6, 4, 6,
  // 7.
  for (int offset : {0, 1, 2, 0, 2, 3}) part.indices.push_back(first + offset);
}

std::size_t UiMesh::QuadCount() const {
  std::size_t count = 0;
  for (const UiMeshPart& part : _parts) count += part.indices.size() / 6;
  return count;
}

}  // namespace engine
