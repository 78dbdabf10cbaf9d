/*
 * Fills a spell cell from a borrowed MagicInfo. UpdateState works in order: CheckUnlock sets the
 * pictures and lock parts for locked and unlocked spells alike, and the level and equip passes
 * follow only for an unlocked one. An upgrade signal for the same spell runs all of this again,
 * while a currency signal only repeats the upgrade check. An equip goes to the magic system first
 * and then out through OnEquipped, so that the owner can update the other cells.
 */
#include "ui/magic/magic_item.hpp"

#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/res_system.hpp"
#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/magic/magic_upgrade_screen.hpp"
#include "ui/red_point.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void MagicItem::Describe(engine::Fields& fields) {
  fields.Object("icon", _icon);
  fields.Object("frame", _frame);
  fields.Object("equippabletate", _equippabletate);
  fields.Object("equippedState", _equippedState);
  fields.Object("lockState", _lockState);
  fields.Object("lockTips", _lockTips);
  fields.Object("levelText", _levelText);
  fields.Object("upgradeButton", _upgradeButton);
  fields.Object("equipButton", _equipButton);
  fields.Object("redPoint", _redPoint);
}

void MagicItem::Awake() {
  if (_upgradeButton) {
    _rtfUpgradeButton = &_upgradeButton->GetGameObject().GetTransformAs<engine::RectTransform>();
    _upgradeButton->AddClickListener([this] { OnUpgradeClick(); });
  }
  if (_equipButton) _equipButton->AddClickListener([this] { OnEquipClick(); });
}

void MagicItem::OnEnable() {
  // One flag stands for both handlers, so they have to be added and removed together.
  if (_subscribed) return;
  _signalBus->Subscribe(this, &MagicItem::OnCurrencyValueChanged);
  _signalBus->Subscribe(this, &MagicItem::OnMagicUpgraded);
  _subscribed = true;
}

void MagicItem::OnDisable() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<CurrencyValueChangedSignal>(this, &MagicItem::OnCurrencyValueChanged);
  _signalBus->TryUnsubscribe<MagicUpgradedSignal>(this, &MagicItem::OnMagicUpgraded);
  _subscribed = false;
}

void MagicItem::Initialize(MagicInfo* magicInfo) {
  _magicInfo = magicInfo;
  // The badge needs its id before UpdateState, which may switch it on and runs the upgrade check
  // for the same id.
  if (_magicInfo && _redPoint) _redPoint->SetInstanceId(_magicInfo->Id);
  UpdateState();
}

void MagicItem::UpdateState() {
  if (!_magicInfo) return;
  CheckUnlock();
  if (!_magicInfo->IsUnlock) return;
  UpdateLevelState();
  UpdateEquipState();
}

// Relies on UpdateState having checked _magicInfo for null.
void MagicItem::CheckUnlock() {
  const MagicInfo& info = *_magicInfo;
  LoadSprite(engine::Format(Constant::UISpritePath, engine::Format("MagicIcon/Magic_Icon_{0}", info.Id)), _icon,
             _iconSprite);
  LoadSprite(engine::Format(Constant::UISpritePath,
                            engine::Format("MagicFrame/Magic_Frame_{0}", static_cast<int>(info.MagicGroupType))),
             _frame, _frameSprite);
  const bool locked = !info.IsUnlock;
  if (locked && _lockTips) {
    // Other unlock kinds clear the label, so a tip from an earlier fill does not stay behind.
    const bool hasTips = info.UnlockType == MagicUnlockType::ByStage || info.UnlockType == MagicUnlockType::ByBundle;
    _lockTips->SetText(hasTips ? _localizationSystem->GetText("UI/Home/Magic/UnlockTips") : std::string());
  }
  if (_lockState) _lockState->SetActive(locked);
  if (_levelText) _levelText->GetGameObject().SetActive(!locked);
  if (_redPoint) _redPoint->GetGameObject().SetActive(!locked);
  // UpdateState stops here for a locked spell and does not reach UpdateEquipState, so both equip
  // marks have to be switched off in this place.
  if (locked) {
    if (_equippedState) _equippedState->SetActive(false);
    if (_equippabletate) _equippabletate->SetActive(false);
  }
}

void MagicItem::UpdateLevelState() {
  const MagicInfo& info = *_magicInfo;
  if (_levelText) {
    // The top level is recognised by the missing row after it: at level 7 with no row 8 the text
    // says MAX, and with a row 8 it says 7.
    const bool hasNext = _magicSystem->GetMagicLevel(info.Id, info.CurrentLevel + 1) != nullptr;
    _levelText->SetText(hasNext ? _localizationSystem->GetText("UI/Home/Magic/LevelText", info.CurrentLevel)
                                : _localizationSystem->GetText("UI/Home/Magic/LevelText", "MAX"));
  }
  _magicSystem->CheckUpgrade(info.Id);
}

void MagicItem::UpdateEquipState() {
  // Tested here too, because the panel calls this method directly on its cells without going
  // through UpdateState.
  if (!_magicInfo) return;
  const bool unlocked = _magicInfo->IsUnlock;
  // An unlocked spell shows exactly one of the two marks, a locked one neither.
  if (_equippedState) _equippedState->SetActive(unlocked && _magicInfo->IsEquipped);
  if (_equippabletate) _equippabletate->SetActive(unlocked && !_magicInfo->IsEquipped);
}

void MagicItem::OnMagicUpgraded(const MagicUpgradedSignal& signal) {
  if (_magicInfo && signal.MagicId == _magicInfo->Id) UpdateState();
}

void MagicItem::OnCurrencyValueChanged(const CurrencyValueChangedSignal&) {
  // The signal's content is not looked at, so a change of any currency repeats the check.
  if (_magicInfo && _magicInfo->IsUnlock) _magicSystem->CheckUpgrade(_magicInfo->Id);
}

void MagicItem::OnUpgradeClick() {
  if (!_magicInfo) return;
  if (_magicInfo->IsUnlock) {
    _uiSystem->ShowScreen(MagicUpgradeScreen::ScreenName, UITier::TierB, MagicUpgradeScreenData{_magicInfo, {}});
    return;
  }
  // The key carries the spell's id, such as "UI/Home/Magic/UnlockTips_3" for spell 3, and the
  // unlock stage is passed as the text's argument.
  const std::string notice = _localizationSystem->GetText(
      engine::Format("UI/Home/Magic/UnlockTips_{0}", _magicInfo->Id), _magicInfo->UnlockStage);
  _uiSystem->ShowScreen(CommonNotice::ScreenName, UITier::TierB, CommonNoticeScreenData{notice});
}

void MagicItem::OnEquipClick() {
  if (!_magicInfo) return;
  _magicSystem->Equip(_magicInfo->MagicGroupType, _magicInfo->Id);
  // This cell changes its marks at once; the panel's callback then makes all cells read their
  // state again, so the one equipped before can drop its mark.
  if (_equippedState) _equippedState->SetActive(true);
  if (_equippabletate) _equippabletate->SetActive(false);
  if (OnEquipped) {
    // A copy is called, so the function being run stays alive even if the callback replaces or
    // clears OnEquipped.
    auto onEquipped = OnEquipped;
    onEquipped(_magicInfo->Id);
  }
}

void MagicItem::LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                           std::shared_ptr<const engine::Sprite>& keep) {
  if (!image) return;
  _resSystem->LoadSpriteAsync(
      address, [self = engine::Ref<MagicItem>(this), image, &keep](std::shared_ptr<const engine::Sprite> sprite) {
        if (!self || !sprite || !image) return;  // a picture that cannot be had leaves the image as it was
        image->SetSprite(sprite.get());
        image->SetNativeSize();
        // The image holds only a plain pointer, so the cell has to own the sprite while it is
        // shown; the old one is released after the image has left it.
        keep = std::move(sprite);
      });
}

}  // namespace stelvane
