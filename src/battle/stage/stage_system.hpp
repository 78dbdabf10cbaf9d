#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/stage/stage_image_download_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AssetCatalogue;
class Lifetime;
class Log;
class SignalBus;
class SlotTable;
}  // namespace engine

namespace stelvane {

class QuorathSystem;
class SaveSystem;
class StageMedia;
struct ImageDownloadCompletedSignal;
struct ImageDownloadStartSignal;

/// The player's way through the normal stages. It binds a boss to each stage (stage 1 at the first start,
/// every later stage when a battle of the stage before it starts), loads the stage file of that boss into
/// a `StageInfo`, preloads the following stage while a battle runs, remembers which phase dialogs and hit
/// videos were shown, and starts the downloads of the pictures and videos a stage names.
///
/// A stage file is at the address of its boss's id in decimal, so one file serves whatever stage number
/// its boss lands on.
class StageSystem {
 public:
  using StageCallback = std::function<void(std::shared_ptr<StageInfo>)>;

  StageSystem();
  ~StageSystem();

  /// Start-up: makes sure every stage counter exists, binds and loads the current stage, and ends once it
  /// is loaded. A stage file that is missing or broken ends the routine with a ConfigReadError naming it.
  Routine Initialize();

  StageInfo* CurrentStageInfo() const { return _current.get(); }
  void SetCurrentStageInfo(std::shared_ptr<StageInfo> stage) { _current = std::move(stage); }
  /// The preloaded stage that becomes current after a win, or null.
  StageInfo* NextStageInfo() const { return _next.get(); }

  /// The current normal stage number; 0 before start-up, at least 1 after.
  int GetNormalStageId() const;
  /// The boss bound to a normal stage, or 0.
  int GetNormalQuorathId(int stageId) const;
  /// Binds the next unused boss to the stage unless it has one already; a binding never changes.
  void CheckAndInitPresetStage(int stageId, StageType stageType);

  /// Loads the current stage, makes it `CurrentStageInfo`, requests its downloads, then calls `onLoaded`.
  void LoadStage(std::function<void()> onLoaded);
  /// Loads and parses the file of the boss bound to the stage. On a fault it logs an error naming the file,
  /// remembers it in `Failure`, and `onLoaded` is not called.
  void LoadStage(StageType stageType, int stageId, StageCallback onLoaded);

  /// When a normal battle starts: binds the following stage (when a boss is left or it has one already),
  /// loads it and holds it as the next stage.
  void PreloadNextStage(const StageInfo& current);
  /// When the won result is left: the next stage, if one is held, becomes current.
  void LoadNextStage();

  void OnStageWin(const StageInfo& stage);
  void OnStageLose(const StageInfo& stage);

  bool HasShowDialog(StageType stageType, int stageId, int phaseId, bool isStart) const;
  void MarkDialog(StageType stageType, int stageId, int phaseId, bool isStart);
  bool HasShownHitVideo(StageType stageType, int stageId, int phaseId, int hitVideoId) const;
  void MarkHitVideoShown(StageType stageType, int stageId, int phaseId, int hitVideoId);

  /// Requests the pictures and videos of a stage's phases. The stage id is not used.
  void LoadStageQuorathImage(int stageId, int quorathId, const std::vector<std::shared_ptr<StagePhaseInfo>>& phases);
  /// Whether every video of the stage is downloaded.
  bool IsStageReady(const StageInfo& stage) const;

  // The developer panel's shortcuts.
  void LoadStageForGM(StageType stageType, int stageId, StageCallback onLoaded);
  void PreloadNextStageForGM(const StageInfo& current);
  void OnStageWinForGM(const StageInfo& stage);
  void SetCurrentNormalStageForGM(int stageId);

  /// Empty while every stage file loaded; else the last fault, naming the file.
  const std::string& Failure() const { return _failure; }
  const std::map<int, StageImageDownloadInfo>& PendingImageDownloads() const { return _imageDownloads; }

 private:
  void OnImageDownloadStart(const ImageDownloadStartSignal& signal);
  void OnImageDownloadCompleted(const ImageDownloadCompletedSignal& signal);
  std::shared_ptr<StageInfo> Build(int stageId, std::span<const std::byte> bytes) const;
  /// Binds and loads the stage after `current`; true when it was started.
  bool LoadFollowing(const StageInfo& current, StageCallback onLoaded);
  const engine::Handle& Owner();

  Injected<SaveSystem> _saveSystem;
  Injected<QuorathSystem> _quorathSystem;
  Injected<engine::AssetCatalogue> _assets;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::SlotTable> _slots;
  Injected<engine::Log> _log;
  Injected<StageMedia> _media{engine::kOptional};

  std::shared_ptr<StageInfo> _current;
  std::shared_ptr<StageInfo> _next;
  std::map<int, StageImageDownloadInfo> _imageDownloads;
  std::unique_ptr<engine::Lifetime> _lifetime;
  std::string _failure;
};

}  // namespace stelvane
