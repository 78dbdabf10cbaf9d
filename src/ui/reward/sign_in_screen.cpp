/*
 * Fills the day cells from the sign-in system, keeps a spell preview alive while the dialog is
 * shown, and ends in one of two ways. Claim grants the day and passes OnClaimed on to the reward
 * overlay; Close runs OnClosed. Both empty the stored record, so neither callback is left behind
 * for a later call.
 */
#include "ui/reward/sign_in_screen.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/raw_image.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/template_factory.hpp"
#include "progression/sign_in_system.hpp"
#include "ui/preview/magic_show.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/reward/sign_in_item.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SignInScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("claimButton", _claimButton);
  fields.Objects("signInItems", _signInItems);
  fields.Object("claimedMark", _claimedMark);
  fields.Object("txtClaim", _txtClaim);
  fields.Object("previewImage", _previewImage);
}

void SignInScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_claimButton) _claimButton->AddClickListener([this] { Claim(); });
}

void SignInScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<SignInScreenData>(data);
  if (!record) return;
  _screenData = *record;
  // Forgets the day of an earlier showing, so Claim cannot show its rewards when no day is marked
  // as current this time.
  _currentDay.reset();
  _currentDayNumber = 0;
  const auto& days = _signInSystem->GetList();
  // Cells and days are matched by index up to the shorter list; a null day leaves its cell as it
  // was.
  for (std::size_t i = 0; i < _signInItems.size() && i < days.size(); ++i) {
    if (!days[i]) continue;
    if (days[i]->IsCurrentSignIn) {
      _currentDayNumber = static_cast<int>(i) + 1;
      // Shared ownership keeps the day's info alive until Claim, even if the system replaces its
      // list meanwhile.
      _currentDay = days[i];
    }
    if (SignInItem* item = _signInItems[i].Get()) item->Initialize(*days[i], LayerOrder());
  }
  if (_txtClaim)
    _txtClaim->SetText(_localizationSystem->GetText("UI/SignIn/Claim", _signInSystem->GetCurrenSignInDay()));
  BeginPreview();
  // The mark and the button exclude each other: exactly one of them is meant to be on, depending
  // on today's claim.
  const bool claimed = _signInSystem->HasClaimedReward();
  if (_claimedMark) _claimedMark->SetActive(claimed);
  if (_claimButton) _claimButton->GetGameObject().SetActive(!claimed);
}

void SignInScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  DestroyPreview();
}

// The previewed spell is fixed by PreviewMagicId, whichever day is current.
void SignInScreen::BeginPreview() { _preview.Begin(*_templateFactory, *_scene, _previewImage.Get(), PreviewMagicId); }

void SignInScreen::DestroyPreview() { _preview.End(); }

void SignInScreen::Claim() {
  // Claim is public, so it checks for itself that the button can be seen; the next test keeps a
  // day from being granted twice.
  if (!_claimButton || !_claimButton->GetGameObject().ActiveInHierarchy()) return;
  if (_signInSystem->HasClaimedReward()) return;
  // The grant comes before the overlay, which only displays the rewards.
  _signInSystem->ReceiveReward(1);
  std::vector<RewardInfo> rewards;
  if (_currentDay) rewards = _currentDay->RewardList;
  // OnClaimed is copied out before the reset. The reset also discards OnClosed, so a claim is not
  // reported as a plain close too.
  auto onClaimed = _screenData.OnClaimed;
  _screenData = {};
  UIScreen::Close();
  // OnClaimed becomes the overlay's OnClosed, so the caller hears of the claim only once the
  // overlay is hidden.
  GetUISystem().ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                           RewardGetterScreenData{std::move(rewards), {}, std::move(onClaimed)});
}

void SignInScreen::Close() {
  // Taken out before the reset and run last, when this dialog has already been told to close. A
  // second Close finds it empty and reports nothing.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  UIScreen::Close();
  if (onClosed) onClosed();
}

}  // namespace stelvane
