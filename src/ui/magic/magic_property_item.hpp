#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Image;
class Label;
class TweenRunner;
struct Sprite;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class ResSystem;
struct MagicProperty;

/// One row of the upgrade dialog: a spell parameter's icon, name, value at the current level and what the next
/// level adds. The row gives a little punch when its value has grown since it was last filled.
class MagicPropertyItem final : public engine::Component {
 public:
  static constexpr std::string_view GainColor = "#63D606";

  void Initialize(int magicId, const MagicProperty& property, const MagicProperty& nextProperty);

  /// The caption's value and gain part, "value gain", as the row writes it; exposed for the dialog's tests.
  static std::string ValueText(const MagicProperty& property);
  static std::string GainText(const MagicProperty& property, const MagicProperty& nextProperty);

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PunchIfGrown(double value);

  Ref<engine::Image> _icon;
  Ref<engine::Label> _propertyInfo;
  Injected<ResSystem> _resSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::TweenRunner> _tweens;
  engine::Tween _tween;
  /// The value shown last; forgotten when the row is switched off, so the first fill after a show never punches.
  std::optional<double> _lastVal;
  std::shared_ptr<const engine::Sprite> _iconSprite;
  std::string _iconAddress;
};

}  // namespace stelvane
