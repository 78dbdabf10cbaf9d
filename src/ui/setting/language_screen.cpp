/*
 * Builds one panel per supported language, scrolls to the current one on each show and switches
 * the language when a panel is centred. OnInit makes the panels and subscribes to the snap list,
 * while OnShow starts a routine that does the scrolling. A position in _languageItems serves as
 * the snap list's panel index in both directions, so the two orders have to agree.
 */
#include "ui/setting/language_screen.hpp"

#include <algorithm>

#include "engine/core/routine.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/snap_list.hpp"
#include "framework/localization/localization_system.hpp"
#include "ui/setting/language_item.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void LanguageScreen::Describe(engine::Fields& fields) {
  fields.Value("itemPrefab", _itemPrefab);
  fields.Object("closeButton", _closeButton);
  fields.Object("confirmButton", _confirmButton);
  fields.Object("snap", _snap);
}

void LanguageScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  std::vector<LocalizationLanguage> languages = LocalizationSystem::GetSupportedLanguages();
  // Sorted by enum value, so the row's order does not depend on how the localization system lists
  // the languages.
  std::ranges::sort(languages, {}, [](LocalizationLanguage language) { return static_cast<int>(language); });
  if (_snap && _snap->Content()) {
    for (const LocalizationLanguage language : languages) {
      engine::GameObject* panel = _instantiator->Instantiate(_itemPrefab, &_snap->Content()->GetGameObject());
      auto* item = panel ? panel->GetComponent<LanguageItem>() : nullptr;
      if (!item) continue;
      panel->SetName(std::string(NameOf(language)));
      item->Init(language);
      _languageItems.push_back(item);
    }
    // Subscribed after the loop, so nothing raised while the panels are being added can switch the
    // language.
    _snap->OnPanelCentered().Add(GetHandle(), [this](int index, int) { OnCentered(index); });
  }
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_confirmButton) _confirmButton->AddClickListener([this] { Close(); });
}

void LanguageScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  // A second show within the frame of waiting would otherwise leave two routines moving the list.
  StopRoutine(_centring);
  _centring = StartRoutine(CentreCurrent());
}

Routine LanguageScreen::CentreCurrent() {
  // The panels have their places only after a frame of layout.
  co_await engine::NextFrame();
  const LocalizationLanguage current = _localizationSystem->CurrentLanguage();
  const auto it =
      std::ranges::find_if(_languageItems, [current](LanguageItem* item) { return item->Language == current; });
  // A current language without a panel leaves the list where it stands.
  if (it != _languageItems.end() && _snap) _snap->GoToPanel(static_cast<int>(it - _languageItems.begin()), false);
}

void LanguageScreen::OnCentered(int index) {
  // Checked while still signed: with three panels 0 to 2 pass, while -1 would become a huge index
  // once cast.
  if (index < 0 || index >= static_cast<int>(_languageItems.size())) return;
  _localizationSystem->SwitchLanguage(_languageItems[static_cast<std::size_t>(index)]->Language, {});
}

}  // namespace stelvane
