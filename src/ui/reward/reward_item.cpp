/*
 * Runs two independent strands for one reward: an icon load that may finish at any time, and a
 * scale-in tween. Initialize hides the item and requests the icon, ShowIcon lays it out when it
 * arrives, and PlayScaleShowEffect turns the item on and animates it. A serial number ties each
 * icon to the request it answers.
 */
#include "ui/reward/reward_item.hpp"

#include "engine/animation/ease.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/reward_system.hpp"
#include "ui/sprite_adapter.hpp"

namespace stelvane {

void RewardItem::Describe(engine::Fields& fields) {
  fields.Object("imgIcon", _imgIcon);
  fields.Object("iconAdapter", _iconAdapter);
  fields.Object("txtAmount", _txtAmount);
}

void RewardItem::Initialize(const RewardInfo& rewardInfo) {
  // If one reward is requested as serial 1 and the next as 2, a late icon for the first finds 1 !=
  // 2 and is dropped.
  const int serial = ++_serial;
  if (_imgIcon) _imgIcon->GetGameObject().SetActive(false);
  Ref<RewardItem> self(this);
  _rewardSystem->LoadRewardItemIcon(rewardInfo,
                                    [self, serial, rewardInfo](std::shared_ptr<const engine::Sprite> sprite) {
                                      // The item may be gone, or showing another reward by now.
                                      if (!self || self->_serial != serial || !sprite) return;
                                      self->ShowIcon(rewardInfo, std::move(sprite));
                                    });
  // Only the item's own object goes off here; the icon's is switched in ShowIcon, so the load may
  // finish before or after the scale-in starts.
  GetGameObject().SetActive(false);
}

void RewardItem::ShowIcon(const RewardInfo& reward, std::shared_ptr<const engine::Sprite> sprite) {
  if (!_imgIcon) return;
  // The image receives a bare pointer, so this member has to keep the sprite alive while it is
  // drawn.
  _sprite = std::move(sprite);
  _imgIcon->GetGameObject().SetActive(true);
  _imgIcon->SetSprite(_sprite.get());
  auto& iconRect = _imgIcon->GetGameObject().GetTransformAs<engine::RectTransform>();
  if (reward.RewardType == RewardType::Magic) {
    // For a spell the amount carries its id, not a quantity: id 4 gets a side of 100, any other
    // 150. That is also why the amount label is hidden in this branch.
    const float side = static_cast<int>(reward.RewardAmount) == 4 ? 100.0f : 150.0f;
    if (_iconAdapter) {
      _iconAdapter->SetFixedSize(side, side);
      _iconAdapter->AdjustScale();
    }
    if (_txtAmount) _txtAmount->GetGameObject().SetActive(false);
    iconRect.SetAnchoredPosition({0, 0});
  } else {
    if (_iconAdapter) _iconAdapter->AdjustScale();
    if (_txtAmount) {
      _txtAmount->GetGameObject().SetActive(true);
      _txtAmount->SetText(BigNumberUtils::FormatNumber(reward.RewardAmount));
    }
    iconRect.SetAnchoredPosition({0, 12});
  }
}

void RewardItem::PlayScaleShowEffect(std::function<void()> onCompleted) {
  // The scale is zeroed before the item is activated, so it does not appear at its old size first.
  GetTransform().SetLocalScale({0, 0, 1});
  GetGameObject().SetActive(true);
  // Stops a scale-in still running from an earlier call, so that two tweens do not drive the same
  // scale.
  _scale.Kill();
  // OutBack swells a little past full size before settling at 1.
  _scale = _tweens->Scale(GetTransform(), 1.0f, kScaleSeconds).SetEase(engine::Ease::OutBack).SetOwner(GetHandle());
  if (onCompleted) _scale.OnComplete(std::move(onCompleted));
}

}  // namespace stelvane
