/*
 * Chooses between two configured fonts for the label on the same object. Waking, enabling and a
 * language signal all lead to Apply, which asks the localization system for the language and
 * ignores the signal's content.
 */
#include "ui/locale_text_font.hpp"

#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/localization_language.hpp"
#include "framework/localization/localization_system.hpp"

namespace stelvane {

void LocaleTextFont::Describe(engine::Fields& fields) {
  fields.Value("cnFont", _cnFont);
  fields.Value("defaultFont", _defaultFont);
}

void LocaleTextFont::Awake() {
  _text = GetComponent<engine::Label>();
  Apply();
}

void LocaleTextFont::OnEnable() {
  _signalBus->Subscribe(this, &LocaleTextFont::OnLocalizationChanged);
  Apply();
}

void LocaleTextFont::OnDisable() {
  _signalBus->TryUnsubscribe<LocalizationChangedSignal>(this, &LocaleTextFont::OnLocalizationChanged);
}

void LocaleTextFont::OnLocalizationChanged(const LocalizationChangedSignal&) { Apply(); }

void LocaleTextFont::Apply() {
  // Without a label or a default font the label keeps the font it has, even when _cnFont is set.
  if (_defaultFont.empty() || !_text) return;
  switch (_localizationSystem->CurrentLanguage()) {
    case LocalizationLanguage::Japanese:
    case LocalizationLanguage::Chinese:
    case LocalizationLanguage::ChineseTraditional:
      // With _cnFont empty, Japanese text gets the same font as Korean text.
      _text->SetFont(_cnFont.empty() ? _defaultFont : _cnFont);
      break;
    default:
      _text->SetFont(_defaultFont);
  }
}

}  // namespace stelvane
