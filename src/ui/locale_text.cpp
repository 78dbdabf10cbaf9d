/*
 * Shows the localized text for a key on the label beside it, and offers setters for that label's
 * look. Refresh is the single place where key and fallback become text; it runs on waking, on
 * enabling, on a language change and when the key or fallback is set. Before Awake has found the
 * label, the setters leave it alone.
 */
#include "ui/locale_text.hpp"

#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/localization_system.hpp"

namespace stelvane {

void LocaleText::Describe(engine::Fields& fields) {
  fields.Value("key", _key);
  fields.Value("fallbackText", _fallbackText);
}

void LocaleText::Awake() {
  _text = GetComponent<engine::Label>();
  Refresh();
}

void LocaleText::OnEnable() {
  _signalBus->Subscribe(this, &LocaleText::OnLocalizationChanged);
  // A language change made while this was disabled went unheard, so the text is looked up again.
  Refresh();
}

void LocaleText::OnDisable() {
  _signalBus->TryUnsubscribe<LocalizationChangedSignal>(this, &LocaleText::OnLocalizationChanged);
}

void LocaleText::OnLocalizationChanged(const LocalizationChangedSignal&) { Refresh(); }

void LocaleText::Refresh() {
  if (!_text) return;
  std::string text = _key.empty() ? std::string() : _localizationSystem->GetText(_key);
  // The fallback stands in both for an empty key and for a lookup that returns nothing.
  _text->SetText(text.empty() ? _fallbackText : std::move(text));
}

void LocaleText::SetKey(std::string key) {
  _key = std::move(key);
  Refresh();
}

void LocaleText::SetFallbackText(std::string text) {
  _fallbackText = std::move(text);
  Refresh();
}

void LocaleText::UpdateText(const std::string& text) {
  // Writes to the label without touching the key or fallback, so the next Refresh replaces this
  // text.
  if (_text) _text->SetText(text);
}

void LocaleText::SetFontSize(float size) {
  if (_text) _text->SetFontSize(size);
}

void LocaleText::ChangeFont(const std::string& font) {
  if (_text) _text->SetFont(font);
}

void LocaleText::SetTextColor(engine::Color color) {
  if (_text) _text->SetColor(color);
}

void LocaleText::SetAlignment(engine::HorizontalAlignment alignment) {
  if (_text) _text->SetAlignment(alignment, engine::VerticalAlignment::Middle);
}

void LocaleText::SetRichTextEnabled(bool enabled) {
  if (_text) _text->SetRichText(enabled);
}

void LocaleText::ToggleOutline(bool on) {
  _outlined = on;
  // A width of 0 switches the outline off, while _outlineWidth keeps the real width for the next
  // time it is on.
  if (_text) _text->SetOutline(on ? _outlineWidth : 0.0f, _outlineColor);
}

void LocaleText::SetOutlineColor(engine::Color color) {
  _outlineColor = color;
  // With the outline off the colour is only stored, and ToggleOutline applies it later.
  if (_outlined && _text) _text->SetOutline(_outlineWidth, _outlineColor);
}

}  // namespace stelvane
