/*
 * Fills the calendar's cells from a day's info. The base class writes the day number and the
 * claimed mark; each derived cell calls it first and then adds its own part from the day's first
 * reward. The default cell picks a card by reward type and loads an icon asynchronously, while the
 * magic cell looks up a spell name by id.
 */
#include "ui/reward/sign_in_item.hpp"

#include <cmath>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/reward_system.hpp"
#include "progression/sign_in_system.hpp"
#include "ui/layer_order_settable.hpp"
#include "ui/sprite_adapter.hpp"

namespace stelvane {

namespace {
// Every part below a cell that draws in layers takes the dialog's order, so the cell draws with the dialog.
void SetLayerOrderBelow(engine::GameObject& object, int layerOrder) {
  for (const auto& component : object.Components()) {
    // The interface is found by a cast, so components that do not implement it are passed over.
    if (auto* settable = dynamic_cast<ILayerOrderSettable*>(component.get())) settable->SetLayerOrder(layerOrder);
  }
  // The recursion covers the whole subtree, including parts nested several levels down.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerOrderBelow(*object.Child(i), layerOrder);
}

// Returns null when the list is too short, and the caller then leaves the sprite as it is: with a
// single entry, gold gets it and anything else gets null. The pointer refers into the vector, so
// it must be used before the vector changes.
const std::string* Pick(const std::vector<std::string>& sprites, bool gold) {
  const std::size_t index = gold ? 0 : 1;
  return index < sprites.size() ? &sprites[index] : nullptr;
}
}  // namespace

void SignInItem::Describe(engine::Fields& fields) {
  fields.Object("txtDay", _txtDay);
  fields.Object("claimedMark", _claimedMark);
}

// The layer order is unused here; it is part of the signature so that the dialog can fill every
// kind of cell through the base class.
void SignInItem::Initialize(const SignInDayInfo& signInDayInfo, int) {
  if (_txtDay) _txtDay->SetText(_localizationSystem->GetText("UI/SignIn/DayText", signInDayInfo.Day));
  if (_claimedMark) _claimedMark->SetActive(signInDayInfo.HasClaimed);
}

void SignInDefaultItem::Describe(engine::Fields& fields) {
  SignInItem::Describe(fields);
  fields.Object("imgBg", _imgBg);
  fields.Object("imgIcon", _imgIcon);
  fields.Object("iconAdapter", _iconAdapter);
  fields.Object("imgBanner", _imgBanner);
  fields.Object("txtAmount", _txtAmount);
  fields.Value("bgSprites", _bgSprites);
  fields.Value("bannerSprites", _bannerSprites);
}

void SignInDefaultItem::Initialize(const SignInDayInfo& signInDayInfo, int layerOrder) {
  SignInItem::Initialize(signInDayInfo, layerOrder);
  // Done before the check for rewards, so a day without any still draws in the dialog's order.
  SetLayerOrderBelow(GetGameObject(), layerOrder);
  // A day without rewards keeps just its number and mark; front() must not be called on an empty
  // list.
  if (signInDayInfo.RewardList.empty()) return;
  const RewardInfo& reward = signInDayInfo.RewardList.front();
  const bool gold = reward.RewardType == RewardType::Gold;
  if (const std::string* bg = Pick(_bgSprites, gold); bg && _imgBg) _imgBg->SetSpriteAddress(*bg);
  if (const std::string* banner = Pick(_bannerSprites, gold); banner && _imgBanner) {
    _imgBanner->SetSpriteAddress(*banner);
  }
  if (_txtAmount) _txtAmount->SetText(BigNumberUtils::FormatNumber(reward.RewardAmount));
  // The dialog fills its cells again on each showing. Raising the serial makes an icon still
  // loading for the previous fill fail the check below.
  const int serial = ++_serial;
  Ref<SignInDefaultItem> self(this);
  _rewardSystem->LoadRewardItemIcon(reward, [self, serial](std::shared_ptr<const engine::Sprite> sprite) {
    if (!self || self->_serial != serial || !sprite || !self->_imgIcon) return;
    // The cell shares ownership of the sprite because the image is handed only a raw pointer.
    self->_icon = std::move(sprite);
    self->_imgIcon->SetSprite(self->_icon.get());
    if (self->_iconAdapter) self->_iconAdapter->AdjustScale();
  });
}

void SignInMagicItem::Describe(engine::Fields& fields) {
  SignInItem::Describe(fields);
  fields.Object("txtMagicName", _txtMagicName);
}

void SignInMagicItem::Initialize(const SignInDayInfo& signInDayInfo, int layerOrder) {
  SignInItem::Initialize(signInDayInfo, layerOrder);
  if (signInDayInfo.RewardList.empty() || !_txtMagicName) return;
  // For a spell the amount is its id, held as a floating-point number. Converting it to an integer
  // gives the key "Magic/Name_8" for 8.0; to_string on the double would yield "8.000000" and miss
  // the entry.
  const auto magicId = static_cast<long long>(std::trunc(signInDayInfo.RewardList.front().RewardAmount));
  _txtMagicName->SetText(_localizationSystem->GetText("Magic/Name_" + std::to_string(magicId)));
}

}  // namespace stelvane
