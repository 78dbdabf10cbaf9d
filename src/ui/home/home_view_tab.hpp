#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Label;
class SkeletonAnimation;
class Toggle;
class Transform;
}  // namespace engine

namespace stelvane {

/// The look of one of home's bottom tabs: while selected its icon grows and plays its livelier idle, a light
/// shows behind it and its caption takes the selected colours.
class HomeViewTab final : public engine::Component {
 public:
  static constexpr std::string_view IdleDefault = "Idle_1";
  static constexpr std::string_view IdleSelected = "Idle_2";

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Apply(bool selected);

  Ref<engine::GameObject> _light;
  Ref<engine::Transform> _iconTrans;
  glm::vec2 _defaultIconSize{1, 1};
  glm::vec2 _selectIconSize{1, 1};
  Ref<engine::Label> _text;
  engine::Color _defaultTopColor = engine::Color::White();
  engine::Color _defaultBottomColor = engine::Color::White();
  engine::Color _selectTopColor = engine::Color::White();
  engine::Color _selectBottomColor = engine::Color::White();
  Ref<engine::Toggle> _toggle;
  Ref<engine::SkeletonAnimation> _anim;
};

}  // namespace stelvane
