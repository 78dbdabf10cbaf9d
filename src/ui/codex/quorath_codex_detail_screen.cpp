/*
 * Shows a Quorath's pictures, buys the one in view and saves its videos. OnShow picks one of two
 * layouts by user type: a carousel rebuilt for each show, or a single page made once and filled
 * again. In both, SetCurrent fixes the page and asset in view, starts the page's video and dresses
 * the save button; in the carousel, OnPanelCentered calls it again as pages are centred. Save
 * works on that asset: it checks the privilege, buys if needed and hands over to SaveVideos, whose
 * routine may answer after the screen has closed.
 */
#include "ui/codex/quorath_codex_detail_screen.hpp"

#include <stdexcept>

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/snap_list.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/user_system.hpp"
#include "progression/codex_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "services/analytics/analysis_system.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_system.hpp"
#include "ui/codex/quorath_info_item.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency_board.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void QuorathCodexDetailScreen::Describe(engine::Fields& fields) {
  fields.Object("gemBoard", _gemBoard);
  fields.Object("singleItemContainer", _singleItemContainer);
  fields.Object("pageTemplate", _pageTemplate);
  fields.Value("pageAddress", _pageAddress);
  fields.Object("snap", _snap);
  fields.Object("prevButton", _prevButton);
  fields.Object("nextButton", _nextButton);
  fields.Object("closeButton", _closeButton);
  fields.Object("saveButton", _saveButton);
  fields.Object("btnImg", _btnImg);
  fields.Object("saveButtonText", _saveButtonText);
  fields.Object("gemCost", _gemCost);
  fields.Object("gemMark", _gemMark);
  fields.Value("btnSprites", _btnSprites);
  // The save button has two faces, the plain one and the privilege one; a template with another count would
  // leave one of them undrawn.
  if (fields.Reading() && _btnSprites.size() != 2) {
    // Checked when the fields are read, so a wrong template fails as it loads; index 0 is the
    // plain face and 1 the privilege one.
    throw std::invalid_argument("btnSprites: the save button needs exactly two faces, plain and privilege");
  }
}

void QuorathCodexDetailScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_saveButton) _saveButton->AddClickListener([this] { Save(); });
  if (_snap) {
    _snap->OnPanelCentered().Add(GetHandle(),
                                 [this](int centred, int selected) { OnPanelCentered(centred, selected); });
  }
  // The arrows step the carousel; where it comes to rest decides the page, as after a swipe.
  if (auto* prev = _prevButton ? _prevButton->GetComponent<UIButton>() : nullptr) {
    // UpdateArrows hides the arrow that would lead past either end.
    prev->AddClickListener([this] {
      if (_snap) _snap->GoToPanel(_snap->CenteredPanel() - 1);
    });
  }
  if (auto* next = _nextButton ? _nextButton->GetComponent<UIButton>() : nullptr) {
    next->AddClickListener([this] {
      if (_snap) _snap->GoToPanel(_snap->CenteredPanel() + 1);
    });
  }
}

bool QuorathCodexDetailScreen::IsCarousel() const { return _userSystem->UserType() == UserType::UserB; }

void QuorathCodexDetailScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<QuorathCodexDetailScreenData>(data);
  _screenData = record ? *record : QuorathCodexDetailScreenData{};
  if (_gemBoard) _gemBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  // Cleared before the pages are rebuilt: with no picture to show, Save then finds no asset and
  // returns, and the page of the last show is not taken for the current one.
  _currentItem = {};
  _currentAssetInfo = nullptr;
  const QuorathCodexInfo* info = _screenData.QuorathCodexInfo.get();
  const std::size_t pictures = info ? info->AssetInfos.size() : 0;
  if (IsCarousel()) {
    // The carousel opens on its first page, so there is no way back, and a way on only with a
    // second picture.
    if (_prevButton) _prevButton->SetActive(false);
    if (_nextButton) _nextButton->SetActive(pictures > 1);
    if (_singleItemContainer) _singleItemContainer->GetGameObject().SetActive(false);
    if (_snap) _snap->GetGameObject().SetActive(true);
    SetupSnap();
    // The first page is made current here and does not depend on the carousel announcing it.
    if (!_pages.empty()) SetCurrent(_pages.front().Get(), _pages.front()->CodexAsset());
  } else {
    if (_singleItemContainer) _singleItemContainer->GetGameObject().SetActive(true);
    if (_snap) _snap->GetGameObject().SetActive(false);
    // The page is made on the first show that needs it and refilled afterwards, so repeated shows
    // do not pile up pages in the container.
    if (!_singleItem && _singleItemContainer)
      _singleItem = Ref<QuorathInfoItem>(MakePage(&_singleItemContainer->GetGameObject()));
    if (_singleItem && pictures > 0) {
      _singleItem->Initialize(info->QuorathId, info->AssetInfos.front());
      SetCurrent(_singleItem.Get(), info->AssetInfos.front());
    }
  }
  if (_gemCost) _gemCost->SetText(engine::Format("x{0}", Constant::QuorathImageSaveCost));
}

QuorathInfoItem* QuorathCodexDetailScreen::MakePage(engine::GameObject* parent) {
  engine::GameObject* page = _instantiator->Instantiate(_pageAddress, parent);
  if (!page) return nullptr;
  page->SetActive(true);
  auto* item = page->GetComponent<QuorathInfoItem>();
  if (!item) _log->Error("The page template '{}' has no QuorathInfoItem", _pageAddress);
  return item;
}

void QuorathCodexDetailScreen::SetupSnap() {
  _pages.clear();
  if (!_snap) return;
  _snap->RemoveAllPanels();
  const QuorathCodexInfo* info = _screenData.QuorathCodexInfo.get();
  if (!info) return;
  for (const auto& asset : info->AssetInfos) {
    engine::GameObject* panel = _snap->AddPanelFromTemplate(_pageAddress);
    auto* item = panel ? panel->GetComponent<QuorathInfoItem>() : nullptr;
    if (!item) continue;
    panel->SetActive(true);
    item->Initialize(info->QuorathId, asset);
    // Kept in panel order, since OnPanelCentered uses the carousel's index to find a page here.
    _pages.emplace_back(item);
  }
  // A rebuilt carousel starts at its first page, wherever the last show left it; the new pages are laid out
  // first, or the move would aim at where they stand before it.
  engine::LayoutGroup::RebuildAll(_snap->GetGameObject());
  _snap->GoToPanel(0, false);
}

QuorathInfoItem* QuorathCodexDetailScreen::CurrentItem() const { return _currentItem.Get(); }

void QuorathCodexDetailScreen::SetCurrent(QuorathInfoItem* item, std::shared_ptr<QuorathCodexAssetInfo> asset) {
  _currentItem = Ref<QuorathInfoItem>(item);
  // Set before the calls below, as UpdateSaveButton reads it. Without an asset the gem mark is
  // hidden, no video starts and the save button keeps its look.
  _currentAssetInfo = std::move(asset);
  if (_gemMark) _gemMark->SetActive(_currentAssetInfo && !_currentAssetInfo->HasBought);
  if (item && _currentAssetInfo) item->ShowVideo(_currentAssetInfo->VideoId);
  UpdateSaveButton();
}

void QuorathCodexDetailScreen::OnPanelCentered(int centred, int /*selected*/) {
  if (!IsCarousel() || centred < 0 || centred >= static_cast<int>(_pages.size()) || !_pages[centred]) return;
  QuorathInfoItem* page = _pages[centred].Get();
  // The page left behind hides its video; a page centred again does not hide its own.
  if (_currentItem && _currentItem.Get() != page) _currentItem->HideVideo();
  SetCurrent(page, page->CodexAsset());
  UpdateArrows(centred);
}

void QuorathCodexDetailScreen::UpdateArrows(int centred) {
  // With three pages, index 0 offers next alone, 1 both and 2 previous alone. The size is made an
  // int before the subtraction, so an empty list gives -1 and not a huge unsigned number.
  if (_prevButton) _prevButton->SetActive(centred > 0);
  if (_nextButton) _nextButton->SetActive(centred < static_cast<int>(_pages.size()) - 1);
}

void QuorathCodexDetailScreen::UpdateSaveButton() {
  if (!_currentAssetInfo) return;
  const bool hitVideo = _currentAssetInfo->HitVideoId != 0;
  const std::size_t sprite = hitVideo ? 1 : 0;
  if (_saveButtonText) {
    _saveButtonText->SetText(_localizationSystem->GetText(hitVideo ? "UI/Codex/SaveButtonVip" : "UI/Codex/SaveButton"));
  }
  if (_btnImg) {
    if (sprite < _btnSprites.size()) _btnImg->SetSpriteAddress(_btnSprites[sprite]);
    // Save checks the privilege for itself and does not rely on this look.
    _btnImg->SetGreyed(hitVideo && !_privilegeSystem->HasPrivilege(PrivilegeType::SaveHitVideo));
  }
}

void QuorathCodexDetailScreen::ShowNotice(std::string_view key) {
  GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                           CommonNoticeScreenData{_localizationSystem->GetText(key)});
}

void QuorathCodexDetailScreen::Save() {
  const QuorathCodexInfo* info = _screenData.QuorathCodexInfo.get();
  // A copy in progress ends the call here, so further taps do not start a second one.
  if (!info || !_currentAssetInfo || _isSaving) return;
  // The privilege comes before the purchase, so a user without it is not charged for a picture
  // that cannot be saved yet.
  if (_currentAssetInfo->HitVideoId > 0 && !_privilegeSystem->HasPrivilege(PrivilegeType::SaveHitVideo)) {
    ShowNotice("UI/Codex/SaveButtonVipTips");
    return;
  }
  if (_currentAssetInfo->HasBought) {
    SaveVideos(_currentAssetInfo);
    return;
  }
  // SaveToGallery is the buying step; when it refuses, the shop opens and no copy starts.
  if (!_codexSystem->SaveToGallery(info->QuorathId, *_currentAssetInfo)) {
    GetUISystem().ShowScreen(ShopScreen, UITier::TierB);
    return;
  }
  if (_gemMark) _gemMark->SetActive(false);
  SaveVideos(_currentAssetInfo);
}

void QuorathCodexDetailScreen::SaveVideos(std::shared_ptr<QuorathCodexAssetInfo> asset) {
  // With VideoId 12 and HitVideoId 34 both are saved; with HitVideoId 0 the list is 12 alone.
  std::vector<std::int32_t> videos{asset->VideoId};
  if (asset->HitVideoId > 0) videos.push_back(asset->HitVideoId);
  // Set before the routine starts, since its answer clears it: set afterwards, a copy that
  // answered at once would leave the flag on and block further saves.
  _isSaving = true;
  // The copy runs to its end on the host even if the screen closes meanwhile, and its answer names the
  // picture that was saved, not whichever page is in view by then. A picture is bought before its copy
  // starts, so a copy that failed is tried again for free.
  const Ref<QuorathCodexDetailScreen> self = this;
  // The answer may come when the screen is gone, so it uses these pointers instead of the screen's
  // members; the systems have to live until the routine ends.
  UISystem* uiSystem = &GetUISystem();
  LocalizationSystem* localization = _localizationSystem.Get();
  AnalysisSystem* analysis = _analysisSystem.Get();
  _routineHost->Run(
      _videoSystem->SaveQuorathVideo(std::move(videos),
                                     [self, uiSystem, localization, analysis, asset](bool saved) {
                                       // The one step that needs the screen; the notice and the
                                       // event go out without it.
                                       if (self) self->_isSaving = false;
                                       const std::string_view key = saved ? "UI/VideoSaved" : "UI/Codex/SaveFailed";
                                       uiSystem->ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                                                            CommonNoticeScreenData{localization->GetText(key)});
                                       if (saved && analysis)
                                         analysis->OnEvent(SaveEvent, {{"bosspicid", asset->ImageId}});
                                     }),
      "CodexSaveVideos");
}

}  // namespace stelvane
