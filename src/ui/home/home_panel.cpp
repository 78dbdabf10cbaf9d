/*
 * Fills the home tab from the stage record given to OnShow and keeps it current through signals
 * until OnHide. The boss's skeleton figure holds the frame first, and the video replaces it when
 * it can play. ShowQuorath tries that on show, while OnVideoDownloadCompleted does it for videos
 * that arrive later; both ask PlayableVideo first. The stage record is a plain pointer that the
 * panel does not own, so OnHide clears it along with the subscriptions.
 */
#include "ui/home/home_panel.hpp"

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_media.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_library.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/pack_system.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/training_system.hpp"
#include "services/media/image_info.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "ui/home/training_button.hpp"
#include "ui/quorath_view.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void HomePanel::Describe(engine::Fields& fields) {
  fields.Object("quorath", _quorath);
  fields.Object("quorathView", _quorathView);
  fields.Object("levelText", _levelText);
  fields.Object("signInButton", _signInButton);
  fields.Object("startButton", _startButton);
  fields.Object("trainingButton", _trainingButton);
  fields.Object("magicPackButton", _magicPackButton);
  fields.Object("subscribeButton", _subscribeButton);
  fields.Object("dailyTaskButton", _dailyTaskButton);
  fields.Object("quorathFigure", _quorathFigure);
}

void HomePanel::Awake() {
  if (_startButton) _startButton->AddClickListener([this] { OnStartClick(); });
}

void HomePanel::OnStartClick() {
  // During the slide-out after home was left the button is still on screen; it belongs to home only.
  if (auto* home = dynamic_cast<MainProcedure*>(_gameProcedureSystem->Current())) home->StartGame();
}

// Null when no training button is bound, so callers have to check.
engine::RectTransform* HomePanel::TrainingButton() const {
  return _trainingButton ? &_trainingButton->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
}

void HomePanel::SetShown(const Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void HomePanel::OnShow(const StageInfo* stageInfo) {
  if (!_subscribed) {
    _signalBus->Subscribe(this, &HomePanel::OnSignInRewardClaimed);
    _signalBus->Subscribe(this, &HomePanel::OnLocalizationChanged);
    _signalBus->Subscribe(this, &HomePanel::OnPackBought);
    _signalBus->Subscribe(this, &HomePanel::OnVideoDownloadCompleted);
    _subscribed = true;
  }
  // Has to come before the Show and Refresh calls below, which read the stage from this field.
  _stageInfo = stageInfo;
  // The view is not to drop its video just for being disabled; OnHide releases it explicitly
  // instead.
  if (_quorathView) _quorathView->ReleaseVideoWhenDisabled = false;
  ShowQuorathFigure();
  ShowQuorath();
  RefreshStageText();
  // Goes away for good reasons of two kinds: the feature is not open yet, or every sign-in reward
  // has been claimed.
  SetShown(_signInButton, _signInSystem->HasOpened() && !_signInSystem->HasAllSignIn());
  if (_trainingButton) _trainingButton->GetGameObject().SetActive(_trainingSystem->IsOpened());
  SetShown(_magicPackButton,
           _packSystem->HasOpened(Constant::MagicPackId) && !_packSystem->HasBought(Constant::MagicPackId));
  SetShown(_dailyTaskButton, _dailyTaskSystem->HasOpened());
}

void HomePanel::OnHide() {
  if (_subscribed) {
    _signalBus->TryUnsubscribe<SignInRewardClaimedSignal>(this, &HomePanel::OnSignInRewardClaimed);
    _signalBus->TryUnsubscribe<LocalizationChangedSignal>(this, &HomePanel::OnLocalizationChanged);
    _signalBus->TryUnsubscribe<PackBoughtSignal>(this, &HomePanel::OnPackBought);
    _signalBus->TryUnsubscribe<VideoDownloadCompletedSignal>(this, &HomePanel::OnVideoDownloadCompleted);
    _subscribed = false;
  }
  if (_quorathView) _quorathView->ReleaseVideo();
  _stageInfo = nullptr;
}

// Exactly one of the two is switched on, provided both are bound.
void HomePanel::ShowVideo(bool shown) {
  SetShown(_quorath, shown);
  // The figure stands in for the video only while the video is not up.
  if (_quorathFigure) _quorathFigure->GetGameObject().SetActive(!shown);
}

void HomePanel::ShowQuorath() {
  // Starting from the figure means that each early return below leaves it standing in the frame.
  ShowVideo(false);
  if (!_stageInfo || !_quorathView) return;
  const StagePhaseInfo* phase = nullptr;
  // Takes the first phase that has a boss image, which need not be the first phase of the stage.
  for (const auto& candidate : _stageInfo->StagePhaseList) {
    if (candidate && candidate->QuorathImage) {
      phase = candidate.get();
      break;
    }
  }
  if (!phase || !phase->QuorathVideo || !_imageSystem) return;
  const auto image = _imageSystem->GetImage(*phase->QuorathImage);
  // The video is held back until the phase's image is loaded as well.
  if (!image || image->State != ImageState::Loaded) return;
  const auto videoId = PlayableVideo(*phase->QuorathVideo);
  if (!videoId) return;
  // The switch to the video waits for the view's callback. The panel may be gone by then, hence
  // the check on self.
  _quorathView->LoadQuorathVideo(*videoId, true, false, [this, self = engine::Ref<HomePanel>(this)] {
    if (self) ShowVideo(true);
  });
}

// The checks narrow down in turn, and each optional service that is absent skips its own check.
// Without a video system the id is returned as it came.
std::optional<std::int32_t> HomePanel::PlayableVideo(std::int32_t videoId) const {
  // A video still to be downloaded is shown by the download's completion instead.
  if (_stageMedia && !_stageMedia->IsVideoLoaded(videoId)) return std::nullopt;
  if (!_videoSystem) return videoId;
  const auto video = _videoSystem->GetVideo(videoId);
  if (!video) return std::nullopt;
  // A video marked as shipped that this build does not have leaves the boss's figure in the frame.
  if (_assets && _assets->GetLocation(engine::Format(Constant::VideoAssetPath, video->VideoPath, video->VideoName)) ==
                     engine::AssetLocation::Missing) {
    return std::nullopt;
  }
  return video->VideoId;
}

void HomePanel::ShowQuorathFigure() {
  if (!_quorathFigure || !_rigs || !_stageInfo || !_stageInfo->QuorathInfo) return;
  const int quorathId = _stageInfo->QuorathInfo->QuorathId;
  // The same boss keeps the rig already asked for, so showing home again does not load it twice.
  if (quorathId == _figureQuorathId) return;
  // Stored before the load so that the callback can spot a late answer: if boss 3 is asked for and
  // then boss 5, the rig of 3 is dropped when it arrives.
  _figureQuorathId = quorathId;
  // Boss 7 gives GamePlay/Quoraths/7/quorath_7.rig.
  _rigs->LoadSkeleton(engine::Format(QuorathRigAddress, quorathId), GetHandle(),
                      [this, quorathId](std::shared_ptr<const engine::SkeletonData> data) {
                        // A boss without a rig leaves the frame to its halo.
                        if (!data || quorathId != _figureQuorathId || !_quorathFigure) return;
                        _quorathFigure->SetSkeleton(std::move(data));
                        _quorathFigure->SetAnimation(0, "idle", true);
                      });
}

// The stage system's current stage wins over the record given to OnShow, which serves only as the
// fallback.
void HomePanel::RefreshStageText() {
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (!stage) stage = _stageInfo;
  if (_levelText && stage) _levelText->SetText(_localizationSystem->GetText(StageTextKey, stage->StageId));
}

void HomePanel::OnSignInRewardClaimed(const SignInRewardClaimedSignal&) {
  SetShown(_signInButton, !_signInSystem->HasAllSignIn());
}

// Other packs have no button here, so their purchase changes nothing.
void HomePanel::OnPackBought(const PackBoughtSignal& signal) {
  if (signal.PackId == Constant::MagicPackId) SetShown(_magicPackButton, false);
}

void HomePanel::OnLocalizationChanged(const LocalizationChangedSignal&) { RefreshStageText(); }

void HomePanel::OnVideoDownloadCompleted(const VideoDownloadCompletedSignal& signal) {
  // The kept record is only read while it is still the stage system's current one.
  if (!_stageInfo || _stageInfo != _stageSystem->CurrentStageInfo() || !_quorathView) return;
  bool ours = false;
  for (const auto& phase : _stageInfo->StagePhaseList) {
    if (!phase) continue;
    // Any of a phase's three videos counts as belonging to this stage, and unset ids are skipped.
    for (const auto& id : {phase->QuorathVideo, phase->QuorathNextVideo, phase->HitVideo}) {
      if (id && *id == signal.VideoId) ours = true;
    }
  }
  // One finished video is not enough: the stage as a whole must report ready, so with several
  // missing, the earlier completions stop here.
  if (!ours || !_stageInfo->IsReady(_stageMedia.Get())) return;
  const StagePhaseInfo* first = _stageInfo->StagePhaseList.empty() ? nullptr : _stageInfo->StagePhaseList.front().get();
  if (!first || !first->QuorathVideo) return;
  // Plays the first phase's video, whichever one the signal was about.
  const auto videoId = PlayableVideo(*first->QuorathVideo);
  if (!videoId) return;
  // Here the frame changes over before the load is requested, whereas ShowQuorath waits for the
  // callback.
  ShowVideo(true);
  _quorathView->LoadQuorathVideo(*videoId, true, false);
}

}  // namespace stelvane
