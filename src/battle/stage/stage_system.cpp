/*
 * Takes the player from stage to stage: it binds each stage number to a boss in the save data,
 * loads the file named by that boss's id and requests the stage's media. Loads answer through
 * callbacks; one fills `_current`, the preload fills `_next`, and LoadNextStage moves the second
 * into the first. The following stage must be bound before a win is reported, because OnStageWin
 * advances the counter only when that binding exists. `_imageDownloads` ties the picture signals
 * back to the boss they belong to.
 */
#include "battle/stage/stage_system.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_file.hpp"
#include "battle/stage/stage_media.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

namespace {

// Quoraths whose pictures and videos come with the game: the first boss of each roster.
constexpr int kShippedQuoraths[] = {1, 39};

// The enum's numbers become part of the save keys, so renumbering StageType would cut players off
// from their saved progress.
int TypeValue(StageType type) { return static_cast<int>(type); }

std::string CurrentKey(StageType type) { return fmt::format("stage_current_{}", TypeValue(type)); }
std::string CurrentKey(int type) { return fmt::format("stage_current_{}", type); }
std::string BindingKey(StageType type, int stageId) { return fmt::format("stage_qo_{}_{}", TypeValue(type), stageId); }
constexpr const char* kCurrentTypeKey = "stage_current_type";

// Skips unset ids and keeps the order of first sight: 5, none, 5, 8 gives 5, 8.
void AddOnce(std::vector<std::int32_t>& ids, const std::optional<std::int32_t>& id) {
  if (id && std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
}

}  // namespace

StageSystem::StageSystem() = default;
StageSystem::~StageSystem() = default;

// Created on first use and then shared by the subscriptions and the loads, whose callbacks capture
// `this`.
const engine::Handle& StageSystem::Owner() {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  return _lifetime->GetHandle();
}

Routine StageSystem::Initialize() {
  // Subscribed before the first load, since that load may start a picture download whose signals
  // are handled here.
  _signalBus->Subscribe<ImageDownloadStartSignal>(
      Owner(), [this](const ImageDownloadStartSignal& signal) { OnImageDownloadStart(signal); });
  _signalBus->Subscribe<ImageDownloadCompletedSignal>(
      Owner(), [this](const ImageDownloadCompletedSignal& signal) { OnImageDownloadCompleted(signal); });
  for (const StageType type : {StageType::None, StageType::Normal, StageType::Training}) {
    // Written only where absent, so a new save starts at stage 1 and an existing one keeps its
    // progress.
    if (!_saveSystem->HasKey(CurrentKey(type))) _saveSystem->SaveInt(CurrentKey(type), 1);
  }
  if (GetNormalStageId() == 1) CheckAndInitPresetStage(1, StageType::Normal);
  // The flag outlives this routine, should it be stopped before the load answers.
  const auto loaded = std::make_shared<bool>(false);
  // All loads share `_failure`, so text left by an earlier one would end the wait below at once.
  _failure.clear();
  LoadStage([loaded] { *loaded = true; });
  co_await Until([this, loaded] { return *loaded || !_failure.empty(); });
  if (!*loaded) throw ConfigReadError(_failure);
}

int StageSystem::GetNormalStageId() const { return _saveSystem->LoadInt(CurrentKey(StageType::Normal), 0); }

// Gives 0 for a stage that has no boss yet.
int StageSystem::GetNormalQuorathId(int stageId) const {
  return _saveSystem->LoadInt(BindingKey(StageType::Normal, stageId), 0);
}

// Repeated calls are harmless: a bound stage returns early and does not use up another boss. When
// the roster is empty no key is written, and that missing key is how other methods see that the
// stage has no boss.
void StageSystem::CheckAndInitPresetStage(int stageId, StageType stageType) {
  const auto key = BindingKey(stageType, stageId);
  if (_saveSystem->HasKey(key)) return;
  if (const QuorathInfo* quorath = _quorathSystem->GetNextQuorath()) _saveSystem->SaveInt(key, quorath->QuorathId);
}

void StageSystem::LoadStage(std::function<void()> onLoaded) {
  const int type = _saveSystem->LoadInt(kCurrentTypeKey, 1);
  const int stageId = _saveSystem->LoadInt(CurrentKey(type), 1);
  // A stage that was reached without a boss (a counter moved by hand, or the roster ran out before) gets
  // one now, so it does not load the file of boss 0.
  CheckAndInitPresetStage(stageId, StageType::Normal);
  LoadStage(StageType::Normal, stageId, [this, onLoaded = std::move(onLoaded)](std::shared_ptr<StageInfo> stage) {
    // `_current` is replaced before `onLoaded` runs, so the callback already sees the new stage.
    // If the load fails, this lambda is not called and the old stage stays.
    _current = std::move(stage);
    LoadStageQuorathImage(_current->StageId, _current->QuorathInfo->QuorathId, _current->StagePhaseList);
    if (onLoaded) onLoaded();
  });
}

// Every stage file is read as a normal stage, whatever type the binding was looked up under.
void StageSystem::LoadStage(StageType stageType, int stageId, StageCallback onLoaded) {
  // The boss id, not the stage number, names the file: stage 12 bound to boss 7 loads the address
  // "7".
  const int quorathId = _saveSystem->LoadInt(BindingKey(stageType, stageId), 0);
  const std::string address = std::to_string(quorathId);
  _assets->LoadBytes(
      address, Owner(),
      [this, stageId, address, onLoaded = std::move(onLoaded)](const engine::Loaded<engine::AssetBytes>& loaded) {
        std::shared_ptr<StageInfo> stage;
        try {
          if (!loaded) throw ConfigReadError(fmt::format("it did not load: {}", loaded.error));
          stage = Build(stageId, loaded.asset->Data());
        } catch (const std::exception& error) {
          _failure = fmt::format("the stage file {} of stage {} is unusable: {}", address, stageId, error.what());
          _log->Error("{}", _failure);
          return;
        }
        if (onLoaded) onLoaded(std::move(stage));
      });
}

// Joins the parsed file with the boss catalogue, the player's type and the media catalogue. The
// stage number is the caller's, while the boss is the one the file names.
std::shared_ptr<StageInfo> StageSystem::Build(int stageId, std::span<const std::byte> bytes) const {
  StageFile::Stage file = StageFile::Parse(bytes);
  if (!_quorathSystem->HasQuorath(file.QuorathId)) {
    throw ConfigReadError(fmt::format("its boss {} is not in {}", file.QuorathId, QuorathSystem::kConfigAddress));
  }
  auto stage = std::make_shared<StageInfo>();
  stage->StageId = stageId;
  stage->StageType = StageType::Normal;
  stage->QuorathInfo = &_quorathSystem->GetQuorathInfo(file.QuorathId);
  const bool userB = _quorathSystem->IsUserB();
  const StageMedia* media = _media.Get();
  for (auto& phase : file.Phases) {
    // Done before the catalogue checks, so type A players neither download nor wait for the next
    // pictures and videos.
    if (!userB) {
      phase->QuorathNextImage.reset();
      phase->QuorathNextVideo.reset();
    }
    if (media) {
      // The download request and the readiness test read the main picture and video without a test.
      if (!media->HasImage(*phase->QuorathImage) || !media->HasVideo(*phase->QuorathVideo)) {
        throw ConfigReadError(fmt::format("phase {} names picture {} and video {}, and one is not in the catalogue",
                                          phase->PhaseId, *phase->QuorathImage, *phase->QuorathVideo));
      }
      // A missing optional entry costs only itself, whereas a missing main picture or video
      // refuses the whole stage.
      if (phase->QuorathNextImage && !media->HasImage(*phase->QuorathNextImage)) phase->QuorathNextImage.reset();
      if (phase->QuorathNextVideo && !media->HasVideo(*phase->QuorathNextVideo)) phase->QuorathNextVideo.reset();
      if (phase->HitVideo && !media->HasVideo(*phase->HitVideo)) phase->HitVideo.reset();
    }
    stage->StagePhaseList.push_back(std::move(phase));
  }
  return stage;
}

// The result says that a load has started, not that it succeeded; after a failed load `onLoaded`
// is never called.
bool StageSystem::LoadFollowing(const StageInfo& current, StageCallback onLoaded) {
  if (current.StageType != StageType::Normal) return false;
  const int following = current.StageId + 1;
  // A stage bound in an earlier battle keeps its boss even when none is left to hand out.
  if (!_saveSystem->HasKey(BindingKey(StageType::Normal, following))) {
    // Asked first so that an empty roster ends here and no load starts for an unbound stage.
    if (!_quorathSystem->HasAvailableQuorath()) return false;
    CheckAndInitPresetStage(following, StageType::Normal);
  }
  LoadStage(StageType::Normal, following, std::move(onLoaded));
  return true;
}

void StageSystem::PreloadNextStage(const StageInfo& current) {
  if (current.StageType != StageType::Normal) return;
  const bool started = LoadFollowing(current, [this](std::shared_ptr<StageInfo> stage) {
    _next = std::move(stage);
    LoadStageQuorathImage(_next->StageId, _next->QuorathInfo->QuorathId, _next->StagePhaseList);
  });
  // With nothing to follow, `_next` is emptied and LoadNextStage then leaves the current stage in
  // place.
  if (!started) _next.reset();
}

void StageSystem::LoadNextStage() {
  if (!_next) return;
  _current = std::move(_next);
  _next.reset();
}

void StageSystem::OnStageWin(const StageInfo& stage) {
  // The step is taken from the saved counter, not from the stage's own number. With 5 saved, a
  // binding for stage 6 moves it to 6; without one it stays at 5 and the last stage can be played
  // again.
  const int reached = _saveSystem->LoadInt(CurrentKey(stage.StageType), 1);
  // The counter moves on only when the following stage has a boss, which the preload at the start of the
  // battle arranged.
  const bool following = _saveSystem->HasKey(BindingKey(stage.StageType, reached + 1));
  // Saved before the signals go out, so that subscribers reading the counter get the new value.
  _saveSystem->SaveInt(CurrentKey(stage.StageType), following ? reached + 1 : reached);
  _signalBus->Fire(StageWonSignal{&stage, false});
  _signalBus->Fire(StageCompletedSignal{true, &stage});
}

void StageSystem::OnStageLose(const StageInfo& stage) { _signalBus->Fire(StageCompletedSignal{false, &stage}); }

namespace {
// Start and end dialogs of a phase have separate keys, ending in 0 and 1, so showing one does not
// mark the other.
std::string DialogKey(StageType type, int stageId, int phaseId, bool isStart) {
  return fmt::format("stage_phase_dialog_mark_{}_{}_{}_{}", TypeValue(type), stageId, phaseId, isStart ? 0 : 1);
}
// The video's id is part of the key, so a phase that is given another hit video counts as not yet
// shown.
std::string HitVideoKey(StageType type, int stageId, int phaseId, int hitVideoId) {
  return fmt::format("stage_phase_hit_v_mark_{}_{}_{}_{}", TypeValue(type), stageId, phaseId, hitVideoId);
}
}  // namespace

bool StageSystem::HasShowDialog(StageType stageType, int stageId, int phaseId, bool isStart) const {
  return _saveSystem->HasKey(DialogKey(stageType, stageId, phaseId, isStart));
}

void StageSystem::MarkDialog(StageType stageType, int stageId, int phaseId, bool isStart) {
  _saveSystem->SaveBool(DialogKey(stageType, stageId, phaseId, isStart), true);
}

bool StageSystem::HasShownHitVideo(StageType stageType, int stageId, int phaseId, int hitVideoId) const {
  return _saveSystem->HasKey(HitVideoKey(stageType, stageId, phaseId, hitVideoId));
}

void StageSystem::MarkHitVideoShown(StageType stageType, int stageId, int phaseId, int hitVideoId) {
  _saveSystem->SaveBool(HitVideoKey(stageType, stageId, phaseId, hitVideoId), true);
}

// Marks the media of a shipped boss as downloaded, or requests the download for any other boss.
// The first phase's picture identifies the whole download, so without it nothing is done.
void StageSystem::LoadStageQuorathImage(int stageId, int quorathId,
                                        const std::vector<std::shared_ptr<StagePhaseInfo>>& phases) {
  (void)stageId;
  if (phases.empty() || !phases.front()->QuorathImage) return;
  std::vector<std::int32_t> videos;
  std::vector<std::int32_t> images;
  for (const auto& phase : phases) {
    AddOnce(videos, phase->QuorathVideo);
    AddOnce(videos, phase->QuorathNextVideo);
    AddOnce(videos, phase->HitVideo);
  }
  for (const auto& phase : phases) {
    AddOnce(images, phase->QuorathImage);
    AddOnce(images, phase->QuorathNextImage);
  }
  StageMedia* media = _media.Get();
  if (std::ranges::find(kShippedQuoraths, quorathId) != std::end(kShippedQuoraths)) {
    if (!media) return;
    for (const int id : images) media->CompleteImageDownloadState(id);
    for (const int id : videos) media->CompleteVideoDownloadState(id);
    return;
  }
  const int key = *phases.front()->QuorathImage;
  // An entry means this stage's download is still running, so a repeated call requests nothing.
  if (_imageDownloads.contains(key)) return;
  // Entered before the request, because the start signal is matched against this map and could
  // fire during the call.
  _imageDownloads.emplace(key, StageImageDownloadInfo{quorathId, images});
  if (!media) return;
  // Only the first picture is requested; the others are marked on its completion. For pictures 10,
  // 11 and 12 the request is for 10, and its success completes 11 and 12. Videos are requested one
  // by one.
  media->DownloadImage(key);
  for (const int id : videos) media->DownloadVideo(id);
}

bool StageSystem::IsStageReady(const StageInfo& stage) const { return stage.IsReady(_media.Get()); }

void StageSystem::OnImageDownloadStart(const ImageDownloadStartSignal& signal) {
  const auto it = _imageDownloads.find(signal.ImageId);
  // Signals also come for pictures that no stage requested here; those have no entry and are
  // ignored.
  if (it == _imageDownloads.end() || !_media) return;
  _media->OnEvent("ImgDownloadStart", {{"bossid", it->second.QuorathId}});
}

void StageSystem::OnImageDownloadCompleted(const ImageDownloadCompletedSignal& signal) {
  const auto it = _imageDownloads.find(signal.ImageId);
  if (it == _imageDownloads.end()) return;
  // Taken out and erased before the calls below, so the list stays usable after the erase and a
  // later request for the same picture is not held back by an old entry.
  const StageImageDownloadInfo info = std::move(it->second);
  _imageDownloads.erase(it);
  if (!_media) return;
  if (signal.Result) {
    // The stage's other pictures come in the same download.
    for (const int id : info.ImageIds) {
      if (id != signal.ImageId) _media->CompleteImageDownloadState(id);
    }
    _media->OnEvent("ImgDownloadSuccess", {{"bossid", info.QuorathId}});
  } else {
    // Nothing came, so the others stay as they were and the next request tries again.
    _media->OnEvent("ImgDownloadFail", {{"bossid", info.QuorathId}, {"failreason", signal.Message}});
  }
}

// Hands the stage to the callback only; `_current` and the saved counter do not change.
void StageSystem::LoadStageForGM(StageType stageType, int stageId, StageCallback onLoaded) {
  LoadStage(stageType, stageId, std::move(onLoaded));
}

// Binds the following stage and requests its media as the normal preload does, but does not fill
// `_next`.
void StageSystem::PreloadNextStageForGM(const StageInfo& current) {
  LoadFollowing(current, [this](std::shared_ptr<StageInfo> stage) {
    LoadStageQuorathImage(stage->StageId, stage->QuorathInfo->QuorathId, stage->StagePhaseList);
  });
}

void StageSystem::OnStageWinForGM(const StageInfo& stage) {
  const int reached = _saveSystem->LoadInt(CurrentKey(stage.StageType), 1);
  const bool following = _saveSystem->HasKey(BindingKey(stage.StageType, reached + 1));
  // Unlike a normal win, this also advances when the next stage is unbound but a boss is left,
  // since loading that stage binds one. It fires no StageCompletedSignal.
  if (following || _quorathSystem->HasAvailableQuorath())
    _saveSystem->SaveInt(CurrentKey(stage.StageType), reached + 1);
  _signalBus->Fire(StageWonSignal{&stage, true});
}

void StageSystem::SetCurrentNormalStageForGM(int stageId) {
  // LoadStage takes its stage number from the save data, so the number has to be written first.
  _saveSystem->SaveInt(CurrentKey(StageType::Normal), stageId);
  LoadStage(nullptr);
}

}  // namespace stelvane
