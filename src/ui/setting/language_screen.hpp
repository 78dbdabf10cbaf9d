#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Instantiator;
class SnapList;
}  // namespace engine

namespace stelvane {

class LanguageItem;
class LocalizationSystem;
class UIButton;

/// The language picker: a snapping row of the supported languages. The language whose panel comes to rest in
/// the centre becomes the game's at once; confirming or closing only closes.
class LanguageScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Setting/LanguageScreen";

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  const std::vector<LanguageItem*>& Items() const { return _languageItems; }

 private:
  Routine CentreCurrent();
  void OnCentered(int index);

  std::string _itemPrefab;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _confirmButton;
  Ref<engine::SnapList> _snap;
  std::vector<LanguageItem*> _languageItems;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::Instantiator> _instantiator;
  RoutineId _centring;
};

}  // namespace stelvane
