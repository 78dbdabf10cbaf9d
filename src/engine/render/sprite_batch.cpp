/*
 * Collects triangles as items that point into shared vertex and index arrays, then merges them
 * into runs for drawing. The public drawing methods end in Add, which notes the clip in force at
 * that moment. Prepare sorts item numbers by key and copies the geometry into separate run arrays,
 * so the collected items stay as they were and it can run again after more are added. Clear
 * empties both sides for the next round.
 */
#include "engine/render/sprite_batch.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/render/texture.hpp"

namespace engine {

// Clips are appended to `_clips` and stay there after PopClip, because items refer to them by
// index; only the stack shrinks.
void SpriteBatch::PushClip(const RectF& clip) {
  const RectF inside = _clipStack.empty() ? clip : _clips[_clipStack.back()].Intersect(clip);
  _clips.push_back(inside);
  _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
}

void SpriteBatch::PopClip() {
  if (_clipStack.empty()) throw std::logic_error("PopClip without a PushClip");
  _clipStack.pop_back();
}

void SpriteBatch::AddQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv, Color tint,
                          BlendMode blend, SortKey key) {
  const Color8 color = Color8::From(tint);
  const std::array<Vertex, 4> vertices{
      Vertex{corners[0], color, {uv.x, uv.y}}, Vertex{corners[1], color, {uv.Right(), uv.y}},
      Vertex{corners[2], color, {uv.Right(), uv.Bottom()}}, Vertex{corners[3], color, {uv.x, uv.Bottom()}}};
  static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
  Add(texture ? texture->Native() : nullptr, blend, key, vertices, kQuad);
}

void SpriteBatch::AddRect(const Texture* texture, const RectF& area, const RectF& uv, Color color, BlendMode blend,
                          SortKey key) {
  AddQuad(texture,
          {glm::vec2{area.x, area.y}, {area.Right(), area.y}, {area.Right(), area.Bottom()}, {area.x, area.Bottom()}},
          uv, color, blend, key);
}

void SpriteBatch::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend, SortKey key) {
  // The checks come before Add, so a bad list throws with the batch unchanged.
  for (const int index : indices)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      throw std::out_of_range("A triangle index points past its vertices");
  if (indices.size() % 3 != 0) throw std::invalid_argument("A triangle list needs three indices a triangle");
  Add(texture ? texture->Native() : nullptr, blend, key, vertices, indices);
}

void SpriteBatch::Add(SDL_Texture* texture, BlendMode blend, SortKey key, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
  if (indices.empty()) return;
  // An index of -1 means the item is not clipped.
  const int clip = _clipStack.empty() ? -1 : _clipStack.back();
  // Nothing inside an empty clip can show.
  if (clip >= 0 && _clips[clip].Empty()) return;
  // The item records where its geometry will begin, so it must be pushed before the two arrays
  // grow.
  _items.push_back({texture, blend, clip, key, static_cast<int>(_vertices.size()), static_cast<int>(vertices.size()),
                    static_cast<int>(_indices.size()), static_cast<int>(indices.size())});
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void SpriteBatch::Clear() {
  _vertices.clear();
  _indices.clear();
  _items.clear();
  _clips.clear();
  // Open clips go too: a PopClip for a clip pushed before Clear would throw.
  _clipStack.clear();
  _runs.clear();
  _runVertices.clear();
  _runIndices.clear();
}

void SpriteBatch::Prepare() {
  _order.resize(_items.size());
  // Sorting numbers instead of items leaves `_items` in submission order, which the tie-break
  // needs.
  std::iota(_order.begin(), _order.end(), 0);
  // Items are numbered in submission order, so the number breaks ties.
  std::ranges::sort(_order, [this](int a, int b) {
    const SortKey& left = _items[a].key;
    const SortKey& right = _items[b].key;
    if (left.layer != right.layer) return left.layer < right.layer;
    if (left.order != right.order) return left.order < right.order;
    return a < b;
  });
  _runs.clear();
  _runVertices.clear();
  _runIndices.clear();
  // Runs compare the clip rectangles themselves, not their indices, so the same rectangle pushed
  // twice does not split a draw call.
  auto clipOf = [this](int clip) { return clip < 0 ? std::optional<RectF>() : std::optional<RectF>(_clips[clip]); };
  for (const int at : _order) {
    const Item& item = _items[at];
    const std::optional<RectF> clip = clipOf(item.clip);
    // Only the latest run can take the item. Joining an earlier run with the same state would draw
    // it beneath what lies between.
    if (_runs.empty() || _runs.back().texture != item.texture || _runs.back().blend != item.blend ||
        _runs.back().clip != clip)
      _runs.push_back({item.texture, item.blend, clip, static_cast<int>(_runVertices.size()), 0,
                       static_cast<int>(_runIndices.size()), 0});
    Run& run = _runs.back();
    // Item indices count from the item's own first vertex and are shifted to count from the run's.
    // The second quad of a run has base 4, so 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    const int base = run.vertexCount;
    _runVertices.insert(_runVertices.end(), _vertices.begin() + item.firstVertex,
                        _vertices.begin() + item.firstVertex + item.vertexCount);
    for (int i = 0; i < item.indexCount; ++i) _runIndices.push_back(_indices[item.firstIndex + i] + base);
    run.vertexCount += item.vertexCount;
    run.indexCount += item.indexCount;
  }
}

}  // namespace engine
