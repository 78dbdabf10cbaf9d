#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "framework/localization/localization_language.hpp"

namespace engine {
class Label;
}

namespace stelvane {

class LocalizationSystem;

/// One panel of the language picker: the language's name.
class LanguageItem final : public engine::Component {
 public:
  LocalizationLanguage Language = LocalizationLanguage::English;

  /// Writes the name in the language current now; it does not follow a later switch.
  void Init(LocalizationLanguage language);
  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Label> _languageText;
  Injected<LocalizationSystem> _localizationSystem;
};

}  // namespace stelvane
