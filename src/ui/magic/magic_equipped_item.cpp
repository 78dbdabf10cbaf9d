/*
 * Keeps a slot either empty or holding a spell; the first fill and later equips both end in Hold.
 * Initialize has to come first, because the group it stores decides which spell is asked for and
 * which signals count. The MagicInfo comes from the magic system as a plain pointer that the slot
 * does not own. Equip signals are heard only while the component is enabled.
 */
#include "ui/magic/magic_equipped_item.hpp"

#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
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

void MagicEquippedItem::Describe(engine::Fields& fields) {
  fields.Object("button", _button);
  fields.Object("icon", _icon);
  fields.Object("frame", _frame);
  fields.Object("lockState", _lockState);
  fields.Object("redPoint", _redPoint);
}

void MagicEquippedItem::Awake() {
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

void MagicEquippedItem::OnEnable() {
  // The flag pairs one subscription with one removal, so a repeated enable cannot register the
  // handler twice.
  if (_subscribed) return;
  _signalBus->Subscribe(this, &MagicEquippedItem::OnMagicEquipped);
  _subscribed = true;
}

void MagicEquippedItem::OnDisable() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<MagicEquippedSignal>(this, &MagicEquippedItem::OnMagicEquipped);
  _subscribed = false;
}

void MagicEquippedItem::Initialize(MagicGroupType magicGroupType) {
  _magicGroupType = magicGroupType;
  // Group 2 gives "MagicFrame/Magic_Frame_2", which then fills the sprite path pattern. The frame
  // takes the picture's native size, while the icon in Hold keeps its own.
  LoadSprite(engine::Format(Constant::UISpritePath,
                            engine::Format("MagicFrame/Magic_Frame_{0}", static_cast<int>(magicGroupType))),
             _frame, _frameSprite, true);
  UpdateState();
}

void MagicEquippedItem::UpdateState() {
  // A slot fills once; afterwards it follows the equip announcements.
  if (_magicInfo) return;
  MagicInfo* equipped = _magicSystem->GetEquippedMagic(_magicGroupType);
  if (!equipped) {
    if (_lockState) _lockState->SetActive(true);
    if (_icon) _icon->GetGameObject().SetActive(false);
    if (_redPoint) _redPoint->GetGameObject().SetActive(false);
    return;
  }
  Hold(*equipped);
}

void MagicEquippedItem::Hold(MagicInfo& info) {
  _magicInfo = &info;
  if (_redPoint) {
    // The id goes in before the badge is switched on and refreshed, so the refresh already works
    // for this spell.
    _redPoint->SetInstanceId(info.Id);
    _redPoint->GetGameObject().SetActive(true);
    _redPoint->RefreshUI();
  }
  if (_lockState) _lockState->SetActive(false);
  if (_icon) _icon->GetGameObject().SetActive(true);
  LoadSprite(engine::Format(Constant::UISpritePath, engine::Format("MagicIcon/Magic_Icon_{0}", info.Id)), _icon,
             _iconSprite, false);
}

void MagicEquippedItem::OnMagicEquipped(const MagicEquippedSignal& signal) {
  if (signal.Group != _magicGroupType) return;
  // The signal only says that the group changed; the spell itself is read from the magic system,
  // and a missing one leaves the slot as it was.
  if (MagicInfo* equipped = _magicSystem->GetEquippedMagic(_magicGroupType)) Hold(*equipped);
}

void MagicEquippedItem::OnClick() {
  if (_magicInfo) {
    _uiSystem->ShowScreen(MagicUpgradeScreen::ScreenName, UITier::TierB, MagicUpgradeScreenData{_magicInfo, {}});
    return;
  }
  _uiSystem->ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                        CommonNoticeScreenData{_localizationSystem->GetText("UI/Home/Magic/NotEquippedTips")});
}

void MagicEquippedItem::LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                                   std::shared_ptr<const engine::Sprite>& keep, bool nativeSize) {
  if (!image) return;
  _resSystem->LoadSpriteAsync(address, [self = engine::Ref<MagicEquippedItem>(this), image, &keep,
                                        nativeSize](std::shared_ptr<const engine::Sprite> sprite) {
    // The load can finish after the slot is gone. `keep` refers to a field of the slot, so it may
    // be touched only once `self` has been found alive.
    if (!self || !sprite || !image) return;  // a picture that cannot be had leaves the image as it was
    image->SetSprite(sprite.get());
    if (nativeSize) image->SetNativeSize();
    // The image was given a plain pointer, so the slot holds the sprite. Storing it releases the
    // previous picture, which is why the image is switched over first.
    keep = std::move(sprite);
  });
}

}  // namespace stelvane
