#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.hpp"
#include "framework/engine_names.hpp"
#include "ui/shop_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Instantiator;
class Log;
class Random;
class RectTransform;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class CurrencyBoard;
class CurrencySystem;
class LocalizationSystem;
class ShopItem;
class ShopSystem;
class SpeechBubble;
class StageSystem;
class UIButton;

/// The shop: free and video gems, gem piles and bundles, one card per group of the catalogue and the legal
/// links last, with the shopkeeper greeting the player and then recommending something every 15 seconds.
/// The cards are built at an instance's first show and only refreshed after; a caller's `OnClosed` runs once,
/// at the hide that follows it.
class ShopScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = ShopScreenData::ScreenName;
  static constexpr float kRecommendSeconds = 15;
  static constexpr int AdScene = 2;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  const std::vector<ShopItem*>& Cards() const { return _shopItems; }
  /// The background's size and the card area's top offset for a root of `rootWidth`, as {width, height}; the
  /// background keeps its size on a narrower root.
  static std::array<float, 2> FitBackground(float width, float height, float rootWidth);

 private:
  void AdjustScreen();
  void BuildCards();
  Routine ShowDialog();

  Ref<CurrencyBoard> _goldBoard;
  Ref<CurrencyBoard> _gemBoard;
  Ref<engine::RectTransform> _rtfBg;
  Ref<engine::RectTransform> _rtfContainer;
  /// Card template addresses by a row's style; an empty entry is a style with no card.
  std::vector<std::string> _shopItemTemplates;
  std::string _endShopItemTemplate;
  Ref<engine::Transform> _content;
  Ref<UIButton> _closeButton;
  Ref<SpeechBubble> _dialog;
  Injected<ShopSystem> _shopSystem;
  Injected<engine::Instantiator> _instantiator;
  Injected<CurrencySystem> _currencySystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::Random> _random;
  Injected<engine::Log> _log;
  Injected<engine::RectTransform> _rootCanvas{"UIRoot"};
  std::vector<ShopItem*> _shopItems;
  bool _built = false;
  ShopScreenData _screenData;
};

}  // namespace stelvane
