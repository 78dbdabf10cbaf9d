/*
 * Ties the widgets of a cell to a spell record that the cell points to but does not own.
 * Initialize hands over the record, UpdateState redraws everything from it, and UpdateEquipState
 * redraws only the equip marks. Signals redraw the cell while it is enabled, and taps leave
 * through the screens, the magic system and OnEquipped.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class MagicSystem;
class RedPoint;
class ResSystem;
class UIButton;
class UISystem;
struct CurrencyValueChangedSignal;
struct MagicInfo;
struct MagicUpgradedSignal;

/// One spell's cell in the spells tab: its picture, its level or how to unlock it, its upgrade badge, and the
/// buttons that open its upgrade dialog and equip it.
class MagicItem final : public engine::Component {
 public:
  // Called with the spell's id after an equip tap has gone to the magic system; may be left empty.
  std::function<void(int magicId)> OnEquipped;

  // Null is accepted: the cell then keeps its look and its buttons do nothing.
  void Initialize(MagicInfo* magicInfo);
  void UpdateState();
  void UpdateEquipState();
  // Null until Awake has run, and afterwards too when no upgrade button is set.
  engine::RectTransform* UpgradeRectTransform() const { return _rtfUpgradeButton; }
  const MagicInfo* Info() const { return _magicInfo; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckUnlock();
  void UpdateLevelState();
  void OnUpgradeClick();
  void OnEquipClick();
  void OnMagicUpgraded(const MagicUpgradedSignal& signal);
  void OnCurrencyValueChanged(const CurrencyValueChangedSignal& signal);
  void LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                  std::shared_ptr<const engine::Sprite>& keep);

  Ref<engine::Image> _icon;
  Ref<engine::Image> _frame;
  // Shown for an unlocked spell that is not equipped, the opposite of _equippedState.
  Ref<engine::GameObject> _equippabletate;
  Ref<engine::GameObject> _equippedState;
  Ref<engine::GameObject> _lockState;
  Ref<engine::Label> _lockTips;
  Ref<engine::Label> _levelText;
  Ref<UIButton> _upgradeButton;
  Ref<UIButton> _equipButton;
  Ref<RedPoint> _redPoint;
  Injected<ResSystem> _resSystem;
  Injected<MagicSystem> _magicSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<UISystem> _uiSystem;
  Injected<engine::SignalBus> _signalBus;

  MagicInfo* _magicInfo = nullptr;
  engine::RectTransform* _rtfUpgradeButton = nullptr;
  bool _subscribed = false;
  // These own the loaded pictures, since the images receive plain pointers.
  std::shared_ptr<const engine::Sprite> _iconSprite;
  std::shared_ptr<const engine::Sprite> _frameSprite;
};

}  // namespace stelvane
