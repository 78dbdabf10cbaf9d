/*
 * Keeps the language a panel stands for and writes its localized name into the label.
 */
#include "ui/setting/language_item.hpp"

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"

namespace stelvane {

void LanguageItem::Describe(engine::Fields& fields) { fields.Object("languageText", _languageText); }

void LanguageItem::Init(LocalizationLanguage language) {
  // Stored even without a label, since the language screen finds and switches languages by it.
  Language = language;
  if (_languageText)
    _languageText->SetText(_localizationSystem->GetText(engine::Format("Language/{0}", NameOf(language))));
}

}  // namespace stelvane
