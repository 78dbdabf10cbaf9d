#pragma once

#include <cstdint>
#include <optional>

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class AssetCatalogue;
}

namespace stelvane {

class BackgroundController;
class GameProcedureSystem;
class GamePlaySystem;
class ImageSystem;
class QuorathSystem;
class RoutineHost;
class StageInfo;
class StageSystem;
class StartupScene;
class VideoSystem;

/// Reads the picture, video, boss and stage catalogues, puts the current boss's background on the
/// battlefield, swaps the splash for the loading bar, and has the first boss video ready to play.
class BackgroundProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;

  /// The video start-up prepares for the stage: its first phase's boss video, when it has one.
  static std::optional<std::int32_t> FirstVideoOf(const StageInfo& stage);

 private:
  Routine Run();
  /// Waits until the video is ready or cannot be had; a missing or broken video must not hold start-up.
  Routine PrepareFirstVideo(std::int32_t videoId);

  Injected<GameProcedureSystem> _procedureSystem;
  Injected<ImageSystem> _imageSystem;
  Injected<VideoSystem> _videoSystem;
  Injected<StageSystem> _stageSystem;
  Injected<QuorathSystem> _quorathSystem;
  Injected<BackgroundController> _backgroundController{kOptional};
  Injected<RoutineHost> _routineHost;
  Injected<GamePlaySystem> _gamePlaySystem{kOptional};
  Injected<StartupScene> _startupScene{kOptional};
  Injected<engine::AssetCatalogue> _assets;
};

}  // namespace stelvane
