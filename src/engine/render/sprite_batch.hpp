#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_types.hpp"

struct SDL_Texture;

namespace engine {

class Texture;

/// Where a drawing falls in the frame: sorting layer first, then order in the layer; ties keep the order of
/// submission.
struct SortKey {
  int layer = 0;
  int order = 0;
};

/// The drawing of one frame (or one camera): textured triangles gathered in any order, then sorted by their
/// keys and merged so that every run of one texture, blend mode and clip rectangle is a single draw call. A
/// 2,000-sprite swarm from one atlas page is one call.
class SpriteBatch {
 public:
  /// One draw call's worth: indices count from the run's first vertex.
  struct Run {
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::optional<RectF> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  /// Drawings added from now on show only inside `clip` (intersected with any clip already pushed).
  void PushClip(const RectF& clip);
  void PopClip();

  /// A quad with corners top left, top right, bottom right, bottom left; `uv` is the part of the texture it
  /// shows. A null texture draws flat colour.
  void AddQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv, Color color,
               BlendMode blend, SortKey key);
  /// An axis-aligned quad.
  void AddRect(const Texture* texture, const RectF& area, const RectF& uv, Color color, BlendMode blend, SortKey key);
  /// Any triangle list; `indices` number `vertices` from 0.
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    BlendMode blend, SortKey key);

  void Clear();
  std::size_t ItemCount() const { return _items.size(); }

  /// Sorts what was added and merges it into runs; the renderer calls this before drawing.
  void Prepare();
  const std::vector<Run>& Runs() const { return _runs; }
  const std::vector<Vertex>& RunVertices() const { return _runVertices; }
  const std::vector<int>& RunIndices() const { return _runIndices; }

 private:
  struct Item {
    SDL_Texture* texture;
    BlendMode blend;
    int clip;
    SortKey key;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };

  void Add(SDL_Texture* texture, BlendMode blend, SortKey key, std::span<const Vertex> vertices,
           std::span<const int> indices);

  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Item> _items;
  std::vector<RectF> _clips;
  std::vector<int> _clipStack;

  std::vector<int> _order;
  std::vector<Run> _runs;
  std::vector<Vertex> _runVertices;
  std::vector<int> _runIndices;
};

}  // namespace engine
