/*
 * Declares a dialog whose public side is the UIScreen hooks plus one accessor, with the purchase
 * steps kept private as click handlers and routines. A caller describes what to show in a
 * MagicUpgradeScreenData, and the screen has an optional to hold that record between calls.
 * Widgets are reached through Ref, services through Injected, and sprites and upgrade infos
 * through shared ownership. Most engine and game types are forward-declared; Color and Tween are
 * members by value, so their headers are included.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/core/color.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class Random;
class RectTransform;
class RenderComponent;
class SignalBus;
class TweenRunner;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class CurrencyBoard;
class CurrencySystem;
class LocalizationSystem;
class MagicPropertyItem;
class MagicSystem;
class MagicUpgradeInfo;
class ResSystem;
class UIButton;
struct CurrencyValueChangedSignal;
struct MagicInfo;

struct MagicUpgradeScreenData {
  MagicInfo* MagicInfo = nullptr;
  // Empty by default, and calling an empty std::function throws, so test it before the call.
  std::function<void()> OnClosed;
};

/// The spell upgrade dialog: a spell's name, level and parameters beside those of the next level, and the
/// buttons that buy one level, or ten or fifty at once once the player has shown interest and can pay for them.
class MagicUpgradeScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Magic/MagicUpgradeScreen";
  static constexpr std::string_view GemConvertScreen = "Currency/GemConvertToGoldScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void SetLayerOrder(int layerOrder) override;

  /// The single-upgrade button: what the home tutorial points at.
  engine::RectTransform* UpgradeButtonRectTransform() const { return _upgradeButtonRectTransform; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  /// Levels that are left above the current one, by the spell's own bound.
  int RemainingLevels() const;
  // Amounts are doubles, exact for whole numbers up to 2^53; above that, neighbouring whole
  // amounts can compare equal.
  double Gold() const;
  double NextCost() const;
  void OnCurrencyValueChanged(const CurrencyValueChangedSignal& signal);
  void ShowLevel(int shownLevel);
  void ColorCost();
  void Refresh();
  Routine CheckMultiUpgrade();
  Routine UpgradeWithCheck();
  void OnUpgradeClick();
  void PlainUpgrade();
  // The level count is an argument, so one handler can serve both the ten and the fifty button.
  void OnMultiUpgradeClick(int levelCount);
  Routine MultiUpgrade(int levelCount);
  void ShowMultiButton(int levelCount, double cost, double gold);
  void Celebrate();
  // `keep` is a non-const reference to a shared pointer, so the method can store ownership of a
  // sprite in the caller's field; `_iconSprite` and `_frameSprite` have the matching type.
  void LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                  std::shared_ptr<const engine::Sprite>& keep);

  std::vector<Ref<engine::RenderComponent>> _renderers;
  Ref<CurrencyBoard> _goldBar;
  Ref<engine::Label> _magicTitle;
  Ref<engine::Label> _magicDesc;
  Ref<engine::Label> _magicLevel;
  Ref<engine::Image> _magicIcon;
  Ref<engine::Image> _magicFrame;
  Ref<engine::Label> _magicCost;
  Ref<engine::Label> _magicTenCost;
  Ref<engine::Label> _magicFiftyCost;
  Ref<UIButton> _upgradeButton;
  Ref<UIButton> _upgradeTenButton;
  Ref<UIButton> _upgradeFiftyButton;
  Ref<UIButton> _closeButton;
  Ref<engine::GameObject> _upgradeLoading;
  Ref<engine::GameObject> _upgradeEff;
  std::vector<Ref<MagicPropertyItem>> _itemList;
  engine::Color _noEnoughCurrencyColor = engine::Color::White();

  Injected<CurrencySystem> _currencySystem;
  Injected<ResSystem> _resSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<MagicSystem> _magicSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Random> _random;

  // Null until assigned, and the public accessor returns it as it stands, so its callers must
  // allow for null. A bare pointer does not keep the transform alive.
  engine::RectTransform* _upgradeButtonRectTransform = nullptr;
  Ref<engine::Canvas> _upgradeButtonCanvas;
  // Empty until a record is stored, which differs from a stored record whose MagicInfo is null;
  // test for a value before dereferencing.
  std::optional<MagicUpgradeScreenData> _screenData;
  double _tenUpgradeCost = 0;
  double _fiftyUpgradeCost = 0;
  // This and the next field start null. Being shared, a copy taken elsewhere keeps its info alive
  // after the field is replaced.
  std::shared_ptr<MagicUpgradeInfo> _magicUpgradeInfo;
  std::shared_ptr<MagicUpgradeInfo> _nextMagicUpgradeInfo;
  std::vector<int> _sourceSortingOrders;
  bool _subscribed = false;
  RoutineId _checkRoutine;
  RoutineId _clickRoutine;
  bool _multiBusy = false;
  engine::Tween _effTween;
  std::shared_ptr<const engine::Sprite> _iconSprite;
  std::shared_ptr<const engine::Sprite> _frameSprite;
};

}  // namespace stelvane
