#pragma once

#include "engine/scene/component.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

class RectTransform;

enum class LayoutKind { Horizontal, Vertical, Grid };
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

NLOHMANN_JSON_SERIALIZE_ENUM(LayoutKind, {{LayoutKind::Horizontal, "horizontal"},
                                          {LayoutKind::Vertical, "vertical"},
                                          {LayoutKind::Grid, "grid"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ChildAlignment, {{ChildAlignment::UpperLeft, "upperLeft"},
                                              {ChildAlignment::UpperCenter, "upperCenter"},
                                              {ChildAlignment::UpperRight, "upperRight"},
                                              {ChildAlignment::MiddleLeft, "middleLeft"},
                                              {ChildAlignment::MiddleCenter, "middleCenter"},
                                              {ChildAlignment::MiddleRight, "middleRight"},
                                              {ChildAlignment::LowerLeft, "lowerLeft"},
                                              {ChildAlignment::LowerCenter, "lowerCenter"},
                                              {ChildAlignment::LowerRight, "lowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridConstraint, {{GridConstraint::Flexible, "flexible"},
                                              {GridConstraint::FixedColumnCount, "fixedColumnCount"},
                                              {GridConstraint::FixedRowCount, "fixedRowCount"}})

/// Places its active children in a row, a column or a grid, from the top left, inside its padding and with
/// spacing between them; what is left over is shared out by the child alignment. It can also size itself to
/// what it holds. A row or column may stretch its children across (and, with `controlChildSize`, share its length
/// among them); a grid gives every child the cell size.
class LayoutGroup : public Component {
 public:
  LayoutKind Kind() const { return _kind; }
  void SetKind(LayoutKind kind) { _kind = kind; }
  /// Left, right, top, bottom.
  glm::vec4 Padding() const { return _padding; }
  void SetPadding(glm::vec4 padding) { _padding = padding; }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
  void SetChildAlignment(ChildAlignment alignment) { _alignment = alignment; }
  /// Width and height: stretch children on that axis.
  void SetControlChildSize(glm::bvec2 control) { _controlChildSize = control; }
  void SetCellSize(glm::vec2 size) { _cellSize = size; }
  void SetConstraint(GridConstraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = count;
  }
  /// Width and height: size the group to its children on that axis.
  void SetFitContent(glm::bvec2 fit) { _fitContent = fit; }

  /// The size the children need, padding included.
  glm::vec2 PreferredSize() const;
  /// Lays the children out now. The frame does it for every group before drawing, innermost first. A group
  /// with a rule of its own overrides it.
  virtual void Rebuild();
  /// Lays out every active group below `root`, innermost first.
  static void RebuildAll(GameObject& root);

  void Describe(Fields& fields) override;

 protected:
  /// The children it lays out: the active ones with a rect transform, in order.
  std::vector<RectTransform*> Children() const;

 private:
  glm::ivec2 GridShape(std::size_t count, glm::vec2 inner) const;
  glm::vec2 Alignment() const;

  LayoutKind _kind = LayoutKind::Vertical;
  glm::vec4 _padding{0, 0, 0, 0};
  glm::vec2 _spacing{0, 0};
  ChildAlignment _alignment = ChildAlignment::UpperLeft;
  glm::bvec2 _controlChildSize{false, false};
  glm::vec2 _cellSize{100, 100};
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
  glm::bvec2 _fitContent{false, false};
};

}  // namespace engine
