/*
 * Turns an image's settings into textured quads or a triangle fan in a UiMesh. Populate settles
 * the sprite, texture and colour first, then hands them to the simple, sliced or filled builder,
 * each of which works in the local rectangle. Local y runs up while texture v runs down, so every
 * builder pairs the bottom edge with the larger end of v, uv.w. Without a sprite, the whole 0 to 1
 * texture range and a null texture are passed on.
 */
#include "engine/widgets/image.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/ui_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;

/// Fits `size`'s aspect inside `rect`, centred.
LocalRect FitAspect(const LocalRect& rect, glm::vec2 size) {
  // An empty size on either side has no usable aspect, and returning early avoids dividing by
  // zero.
  if (size.x <= 0 || size.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
  const float aspect = size.x / size.y;
  glm::vec2 fitted = rect.size;
  // A square sprite in a 200 by 100 rectangle: 2 is more than 1, so the width drops to 100 and the
  // height stays.
  if (rect.size.x / rect.size.y > aspect) {
    fitted.x = rect.size.y * aspect;
  } else {
    fitted.y = rect.size.x / aspect;
  }
  return {rect.Center() - fitted * 0.5f, fitted};
}

/// The texture point of a point of the drawing rectangle, for a picture stretched over it.
glm::vec2 UvAt(const LocalRect& rect, glm::vec4 uv, glm::vec2 point) {
  // The rectangle must not be empty; AddFilled returns before calling this with one that is.
  const glm::vec2 t = (point - rect.min) / rect.size;
  return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

// The weights add up to 1, so white stays white, and alpha is kept.
Color Desaturated(Color color) {
  const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {grey, grey, grey, color.a};
}

}  // namespace

// The later of this and SetSprite wins: the address drops a sprite given directly.
void Image::SetSpriteAddress(std::string address) {
  _spriteAddress = std::move(address);
  _spriteGiven = false;
  _sprite = nullptr;
}

// A null sprite still counts as given, so the image then draws nothing and does not fall back to
// the address or to plain colour.
void Image::SetSprite(const Sprite* sprite) {
  _sprite = sprite;
  _spriteGiven = true;
}

// The address is looked up on each call, so a sprite that becomes available later shows without
// being set again.
const Sprite* Image::CurrentSprite() const {
  if (_spriteGiven) return _sprite;
  if (_spriteAddress.empty() || !_sprites) return nullptr;
  return _sprites->FindSprite(_spriteAddress);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (const Sprite* sprite = CurrentSprite()) Rect().SetSize(sprite->size);
}

void Image::Populate(UiMesh& mesh) {
  const Sprite* sprite = CurrentSprite();
  const bool wantsSprite = _spriteGiven || !_spriteAddress.empty();
  // A sprite that was asked for but is missing must not show as a block of plain colour.
  if (wantsSprite && !sprite) return;
  Color color = DrawColor();
  const Texture* texture = sprite ? sprite->texture : nullptr;
  if (_greyed) {
    // Without a colourless copy of the picture only the tint can lose its colour.
    if (sprite && sprite->greyTexture) {
      texture = sprite->greyTexture;
    } else {
      color = Desaturated(color);
    }
  }
  switch (_type) {
    case ImageType::Simple:
      AddSimple(mesh, sprite, texture, color);
      break;
    case ImageType::Sliced:
      // With no borders there is nothing to slice. Only the simple path honours the preserved
      // aspect; slicing always fills the rectangle.
      if (sprite && sprite->border != glm::vec4(0)) {
        AddSliced(mesh, *sprite, texture, color);
      } else {
        AddSimple(mesh, sprite, texture, color);
      }
      break;
    case ImageType::Filled:
      AddFilled(mesh, sprite, texture, color);
      break;
  }
}

void Image::AddSimple(UiMesh& mesh, const Sprite* sprite, const Texture* texture, Color color) const {
  LocalRect rect = Rect().Rect();
  if (_preserveAspect && sprite) rect = FitAspect(rect, sprite->size);
  mesh.AddQuad(texture, rect.min, rect.Max(), sprite ? sprite->uv : glm::vec4(0, 0, 1, 1), color);
}

void Image::AddSliced(UiMesh& mesh, const Sprite& sprite, const Texture* texture, Color color) const {
  const LocalRect rect = Rect().Rect();
  // Borders that do not fit the rectangle shrink together, so the corners never overlap.
  glm::vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
  for (int axis = 0; axis < 2; ++axis) {
    const float total = low[axis] + high[axis];
    if (total > rect.size[axis] && total > 0) {
      // Borders of 30 and 30 in a width of 40 get a factor of 2/3 and become 20 each, leaving no
      // middle.
      const float factor = rect.size[axis] / total;
      low[axis] *= factor;
      high[axis] *= factor;
    }
  }
  const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
  const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
  const glm::vec4 uv = sprite.uv;
  const glm::vec2 uvPerPixel = sprite.size.x > 0 && sprite.size.y > 0
                                   ? glm::vec2((uv.z - uv.x) / sprite.size.x, (uv.w - uv.y) / sprite.size.y)
                                   : glm::vec2(0);
  // Texture coordinates run down, so the bottom border is at the end of v.
  const float us[4] = {uv.x, uv.x + sprite.border.x * uvPerPixel.x, uv.z - sprite.border.z * uvPerPixel.x, uv.z};
  // Uses the sprite's full borders, not the shrunk ones, so a squeezed corner still shows its
  // whole picture.
  const float vs[4] = {uv.w, uv.w - sprite.border.y * uvPerPixel.y, uv.y + sprite.border.w * uvPerPixel.y, uv.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !_fillCenter) continue;
      // Skips bands without area, such as the column of a zero border or a middle squeezed out.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddQuad(texture, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                   {us[column], vs[row + 1], us[column + 1], vs[row]}, color);
    }
  }
}

void Image::AddFilled(UiMesh& mesh, const Sprite* sprite, const Texture* texture, Color color) const {
  if (_fillAmount <= 0) return;
  LocalRect rect = Rect().Rect();
  if (_preserveAspect && sprite) rect = FitAspect(rect, sprite->size);
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
  if (_fillMethod != FillMethod::Radial) {
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 min = rect.min, max = rect.Max();
    const float length = rect.size[axis] * _fillAmount;
    // Any origin but 0 fills from the far side: 0.25 of a width of 200 then covers the last 50.
    if (_fillOrigin == 0) {
      max[axis] = min[axis] + length;
    } else {
      min[axis] = max[axis] - length;
    }
    // The texture is cut at the same fraction as the rectangle, so the bar uncovers the picture
    // and does not squash it.
    const glm::vec2 uvMin = UvAt(rect, uv, min), uvMax = UvAt(rect, uv, max);
    mesh.AddQuad(texture, min, max, {uvMin.x, uvMax.y, uvMax.x, uvMin.y}, color);
    return;
  }
  // A sweep round the centre, measured on the rectangle as if it were square so that 1/8 reaches a corner.
  const float origins[4] = {-90, 0, 90, 180};
  // Angles run counterclockwise from the right, so origin 0 starts at -90, the bottom. Clamping
  // keeps the table index in range.
  const float start = origins[std::clamp(_fillOrigin, 0, 3)];
  const float direction = _fillClockwise ? -1.0f : 1.0f;
  const float sweep = 360.0f * _fillAmount;
  auto edgePoint = [&](float degrees) {
    const glm::vec2 d{std::cos(degrees * kRadians), std::sin(degrees * kRadians)};
    // Dividing by the larger component pushes the point from the circle out to the square: 45
    // degrees becomes (1, 1), which the next line scales to a corner.
    const glm::vec2 square = d / std::max(std::abs(d.x), std::abs(d.y));
    return rect.Center() + square * rect.size * 0.5f;
  };
  std::vector<std::pair<float, glm::vec2>> rim;  // by how far along the sweep
  rim.emplace_back(0.0f, edgePoint(start));
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // The double fmod brings negative angles into 0 to 360. Clockwise from -90, the corner at 225
    // gives -315 and so lies 45 along, while the one at 45 lies 225 along.
    const float along = std::fmod(std::fmod(direction * (corner - start), 360.0f) + 360.0f, 360.0f);
    // A corner exactly at either end of the sweep is left out, because the end points already
    // stand there.
    if (along > 0 && along < sweep) rim.emplace_back(along, edgePoint(corner));
  }
  rim.emplace_back(sweep, edgePoint(start + direction * sweep));
  // The corners were added in a fixed order, but the fan needs them in the order the sweep meets
  // them.
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  UiMeshPart& part = mesh.Part(texture);
  // The part may already hold vertices, so the fan's indices count from its present end.
  const int centre = static_cast<int>(part.vertices.size());
  part.vertices.push_back(UiVertex{rect.Center(), UvAt(rect, uv, rect.Center()), color});
  for (const auto& [along, point] : rim) part.vertices.push_back(UiVertex{point, UvAt(rect, uv, point), color});
  // Makes one triangle fewer than there are rim points: a quarter from the bottom has two ends and
  // a corner, so two triangles.
  for (std::size_t i = 1; i + 1 < rim.size() + 1; ++i) {
    part.indices.push_back(centre);
    part.indices.push_back(centre + static_cast<int>(i));
    part.indices.push_back(centre + static_cast<int>(i) + 1);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprite", _spriteAddress);
  fields.Value("type", _type);
  fields.Value("fillMethod", _fillMethod);
  fields.Value("fillOrigin", _fillOrigin);
  fields.Value("fillAmount", _fillAmount);
  fields.Value("fillClockwise", _fillClockwise);
  fields.Value("fillCenter", _fillCenter);
  fields.Value("preserveAspect", _preserveAspect);
  fields.Value("greyed", _greyed);
  // Reading writes the member directly, past the setter, so the range has to be enforced
  // afterwards.
  if (fields.Reading()) SetFillAmount(_fillAmount);
}

}  // namespace engine
