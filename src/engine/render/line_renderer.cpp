/*
 * Turns a list of points into one strip of triangles in surface pixels. Submit maps the points,
 * measures the running length, tests the view, then makes two vertices at each corner and hands
 * the strip to the batch in a single call. The scratch vectors are refilled on each pass, so their
 * contents mean nothing between calls. A named image is requested in Awake, and the line draws
 * without a picture until a sprite is set.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

namespace {
glm::vec2 Perpendicular(glm::vec2 direction) { return {-direction.y, direction.x}; }
// Gives zero for a vector too short to have a direction; Submit tests for that zero where points
// coincide.
glm::vec2 Normalised(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec2(0);
}
}  // namespace

void LineRenderer::SetPosition(std::size_t index, glm::vec2 position) {
  // Points added in between start at (0, 0).
  if (_positions.size() <= index) _positions.resize(index + 1);
  _positions[index] = position;
}

void LineRenderer::Awake() {
  RenderComponent::Awake();
  if (!_image.empty() && _library) {
    _library->Load(_image, GetHandle(), [this](const Sprite* sprite) {
      if (sprite) _sprite = *sprite;
    });
  }
}

void LineRenderer::Submit(DrawContext& context) {
  const std::size_t count = _positions.size();
  if (count < 2) return;
  const Texture* texture = _sprite.texture;
  // A texture cannot be read while it is being drawn into.
  if (texture && texture == context.Target()) return;
  const glm::mat3 toPixels = context.PixelsFrom(_worldSpace ? glm::mat3(1) : GetTransform().LocalToWorld());
  const float perUnit = context.PixelsPerUnit();
  // Points in the object's own space take its scale from the matrix, but the width must be scaled
  // by hand. The sign is dropped so that a mirrored object keeps a positive width.
  const float widthScale = _worldSpace ? 1.0f : std::abs(GetTransform().LossyScale().y);

  // Distances along the line, so width, colour and picture follow length rather than point numbers.
  std::vector<float>& along = _along;
  std::vector<glm::vec2>& points = _points;
  // The extra slot holds the full length with the closing segment. A loop through (0, 0), (30, 0),
  // (30, 40) gives 0, 30, 70, 120.
  along.assign(count + 1, 0);
  points.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 at = toPixels * glm::vec3(_positions[i], 1);
    points[i] = {at.x, at.y};
    if (i > 0) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  }
  along[count] = along[count - 1] + (_loop ? glm::length(points[0] - points[count - 1]) : 0);
  // When all points coincide, 1 stands in for the length, so t is 0 and not a division by zero.
  const float total = along[count] > 0 ? along[count] : 1;

  glm::vec2 lower = points[0], upper = points[0];
  for (const glm::vec2& point : points) {
    lower = glm::min(lower, point);
    upper = glm::max(upper, point);
  }
  // The mitre can at most double the half width, so the full width is margin enough on each side.
  const float widest = std::max(_startWidth, _endWidth) * perUnit * widthScale;
  if (!context.InView(lower - widest, upper + widest)) return;

  // A loop visits point 0 twice, since its vertices need t = 0 at the start and t = 1 at the end.
  const std::size_t corners = _loop ? count + 1 : count;
  _vertices.clear();
  _indices.clear();
  const RectF uv = texture ? _sprite.UvRect() : RectF{0, 0, 1, 1};
  for (std::size_t k = 0; k < corners; ++k) {
    const std::size_t i = k % count;
    const bool first = k == 0 && !_loop, last = k == corners - 1 && !_loop;
    const std::size_t previous = (i + count - 1) % count, next = (i + 1) % count;
    const glm::vec2 in = first ? glm::vec2(0) : Normalised(points[i] - points[previous]);
    const glm::vec2 out = last ? glm::vec2(0) : Normalised(points[next] - points[i]);
    glm::vec2 normal = Perpendicular(Normalised(in + out));
    // The two directions cancel where the line doubles straight back, leaving no bisector; the
    // outgoing segment then decides, or the incoming one at an open end.
    if (normal == glm::vec2(0)) normal = Perpendicular(out != glm::vec2(0) ? out : in);
    // The mitre keeps both edges parallel to their segments, within twice the width at sharp turns.
    const glm::vec2 side = Perpendicular(out != glm::vec2(0) ? out : in);
    // At a right angle the cosine is about 0.707, so a 10-pixel band reaches 5 / 0.707 = 7.07
    // pixels along the bisector.
    const float cosine = std::max(std::abs(glm::dot(normal, side)), 0.5f);
    const float t = along[k] / total;
    const float half = (_startWidth + (_endWidth - _startWidth) * t) * perUnit * widthScale / 2 / cosine;
    const Color8 color = Color8::From(
        {_startColor.r + (_endColor.r - _startColor.r) * t, _startColor.g + (_endColor.g - _startColor.g) * t,
         _startColor.b + (_endColor.b - _startColor.b) * t, _startColor.a + (_endColor.a - _startColor.a) * t});
    const float u = uv.x + uv.width * t;
    _vertices.push_back({points[i] + normal * half, color, {u, uv.y}});
    _vertices.push_back({points[i] - normal * half, color, {u, uv.Bottom()}});
    if (k > 0) {
      // Corner k owns vertices 2k and 2k + 1, one on each edge; base is the first vertex of the
      // corner before it, and the two triangles share the diagonal from base to base + 3.
      const int base = static_cast<int>(2 * (k - 1));
      _indices.insert(_indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
  }
  context.Batch().AddTriangles(texture, _vertices, _indices, Blend(), Key());
}

void LineRenderer::Describe(Fields& fields) {
  RenderComponent::Describe(fields);
  fields.Value("positions", _positions);
  fields.Value("startWidth", _startWidth);
  fields.Value("endWidth", _endWidth);
  fields.Value("startColor", _startColor);
  fields.Value("endColor", _endColor);
  fields.Value("worldSpace", _worldSpace);
  fields.Value("loop", _loop);
  fields.Value("image", _image);
}

}  // namespace engine
