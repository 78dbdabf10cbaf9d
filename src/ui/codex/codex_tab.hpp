#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace stelvane {

/// One of the codex's two tabs: a toggle whose caption grows, moves and takes its selected colour while it is
/// on, with its badge following the caption. It tells its panel each change of selection.
class CodexTab final : public engine::Component {
 public:
  static constexpr float SelectedFontSize = 50;
  static constexpr float DefaultFontSize = 40;

  std::function<void(bool selected)> OnTabbed;

  bool IsSelected() const;
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnValueChanged(bool isOn);

  Ref<engine::Label> _txtTab;
  Ref<engine::RectTransform> _rtfRedPoint;
  glm::vec2 _defaultTextPosition{0, 0};
  glm::vec2 _selectTextPosition{0, 0};
  engine::Color _defaultTextColor = engine::Color::White();
  engine::Color _selectTextColor = engine::Color::White();
  glm::vec2 _defaultRedPointPosition{0, 0};
  glm::vec2 _selectRedPointPosition{0, 0};
  Ref<engine::Toggle> _toggle;
  Ref<engine::RectTransform> _txtTabRect;
};

}  // namespace stelvane
