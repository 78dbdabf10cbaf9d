#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/label.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane {

class LocalizationSystem;
struct LocalizationChangedSignal;
enum class LocalizationLanguage : int;

/// A label that shows the text of a key in the current language, or its fallback text when the language
/// has none, and follows every change of language while it is enabled.
class LocaleText final : public engine::Component {
 public:
  static constexpr float kDefaultFontSize = 14;

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);
  void SetFallbackText(std::string text);
  void ForceUpdateText() { Refresh(); }
  void OnLanguageChanged(LocalizationLanguage) { Refresh(); }
  /// Shows `text` as it is until the next refresh.
  void UpdateText(const std::string& text);

  void SetFontSize(float size);
  void ResetFontSize() { SetFontSize(kDefaultFontSize); }
  void ChangeFont(const std::string& font);
  void ResetFont() { ChangeFont("default"); }
  void SetTextColor(engine::Color color);
  void ResetTextColor() { SetTextColor(engine::Color::White()); }
  void SetAlignment(engine::HorizontalAlignment alignment);
  void CenterText() { SetAlignment(engine::HorizontalAlignment::Center); }
  void LeftAlignText() { SetAlignment(engine::HorizontalAlignment::Left); }
  void RightAlignText() { SetAlignment(engine::HorizontalAlignment::Right); }
  void SetRichTextEnabled(bool enabled);
  void ToggleOutline(bool on);
  void SetOutlineColor(engine::Color color);
  void SubscribeToLanguageChanges() {}
  void UnsubscribeFromLanguageChanges() {}

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void OnLocalizationChanged(const LocalizationChangedSignal& signal);

  std::string _key;
  std::string _fallbackText;
  Ref<engine::Label> _text;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::SignalBus> _signalBus;
  bool _outlined = false;
  float _outlineWidth = 0.2f;
  engine::Color _outlineColor{0, 0, 0, 1};
};

}  // namespace stelvane
