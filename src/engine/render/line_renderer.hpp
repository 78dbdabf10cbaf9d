#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/render_component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteLibrary;

/// A band drawn through a list of points: beams, trails, tethers. Its width and colour run from the first point
/// to the last; a picture, when given, is stretched along it once. Points are world positions, or positions in
/// the object's own space when `worldSpace` is off. Corners are mitred, up to twice the width.
class LineRenderer : public RenderComponent {
 public:
  const std::vector<glm::vec2>& Positions() const { return _positions; }
  void SetPositions(std::vector<glm::vec2> positions) { _positions = std::move(positions); }
  std::size_t PositionCount() const { return _positions.size(); }
  /// Sets point `index`, growing the list if it is shorter.
  void SetPosition(std::size_t index, glm::vec2 position);

  void SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
  }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }
  bool WorldSpace() const { return _worldSpace; }
  void SetWorldSpace(bool world) { _worldSpace = world; }
  void SetLoop(bool loop) { _loop = loop; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  void Submit(DrawContext& context) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Injected<SpriteLibrary> _library{kOptional};
  std::vector<glm::vec2> _positions;
  float _startWidth = 0.1f, _endWidth = 0.1f;
  Color _startColor = Color::White(), _endColor = Color::White();
  bool _worldSpace = true;
  bool _loop = false;
  std::string _image;
  Sprite _sprite;
  // Kept between frames so that drawing does not allocate.
  std::vector<glm::vec2> _points;
  std::vector<float> _along;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
