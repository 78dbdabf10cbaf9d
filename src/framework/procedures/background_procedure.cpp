/*
 * Entering this step only hands a coroutine to the routine host; the change to
 * ModuleInitDataProcedure comes at the end of that coroutine, after its waits. The four systems
 * are initialised one after another, and the current stage is read only once they are done. That
 * one stage pointer then serves both the background and the first video. Answers that arrive by
 * callback are turned into waits through a shared flag, which the callback sets and Until tests.
 */
#include "framework/procedures/background_procedure.hpp"

#include <memory>

#include "battle/field/background_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/module_init_data_procedure.hpp"
#include "framework/procedures/startup_scene.hpp"
#include "framework/resources/asset_state.hpp"
#include "framework/routine_host.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_cache.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"

namespace stelvane {

void BackgroundProcedure::OnEnter() { _routineHost->Run(Run(), "Background"); }

std::optional<std::int32_t> BackgroundProcedure::FirstVideoOf(const StageInfo& stage) {
  // The list can be empty and its first entry can be null, so both are ruled out before the entry
  // is read. Later phases are not looked at, even when the first has no video.
  if (stage.StagePhaseList.empty() || !stage.StagePhaseList.front()) return std::nullopt;
  return stage.StagePhaseList.front()->QuorathVideo;
}

Routine BackgroundProcedure::Run() {
  co_await _imageSystem->Initialize();
  co_await _videoSystem->Initialize();
  co_await _quorathSystem->Initialize();
  co_await _stageSystem->Initialize();

  // This may be null. The step then places no background and prepares no video, but still goes on
  // to the next procedure.
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (_backgroundController && stage && stage->QuorathInfo) {
    // The callback and the wait each hold a share of the flag, so it stays valid for whichever of
    // them lives longer.
    auto placed = std::make_shared<bool>(false);
    _backgroundController->SetupBackground(stage->QuorathInfo->StageBackgroundName, [placed] { *placed = true; });
    co_await Until([placed] { return *placed; });
  }

  if (_startupScene) _startupScene->ShowLoading();

  if (_gamePlaySystem) {
    _gamePlaySystem->Initialize();
    // Initialize may return before Stelvane() has anything to give, so the step holds here until
    // it does.
    co_await Until([this] { return _gamePlaySystem->Stelvane() != nullptr; });
  }

  if (stage) {
    if (const std::optional<std::int32_t> video = FirstVideoOf(*stage)) co_await PrepareFirstVideo(*video);
  }
  _procedureSystem->ChangeProcedure<ModuleInitDataProcedure>();
}

Routine BackgroundProcedure::PrepareFirstVideo(std::int32_t videoId) {
  // Not in the catalogue or prepared already (the video system would never answer), or not on the device
  // (it could not be prepared): start-up goes on without it.
  const std::shared_ptr<VideoInfo> info = _videoSystem->GetVideo(videoId);
  if (!info || info->State != AssetState::Loaded || _videoSystem->IsRegistered(videoId)) co_return;
  const engine::AssetLocation location = _assets->GetLocation(VideoCache::Address(*info));
  if (location != engine::AssetLocation::Local && location != engine::AssetLocation::Cached) co_return;
  auto answered = std::make_shared<bool>(false);
  _videoSystem->PrepareVideo(videoId, [answered](const engine::Texture*) { *answered = true; });
  // A failed preparation answers with no texture; one stopped meanwhile only stops being prepared.
  co_await Until([this, answered, videoId] { return *answered || !_videoSystem->IsPreparing(videoId); });
}

}  // namespace stelvane
