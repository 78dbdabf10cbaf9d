#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AssetCatalogue;
class GameObject;
class Label;
class RectTransform;
class SignalBus;
class SkeletonAnimation;
class SkeletonLibrary;
}  // namespace engine

namespace stelvane {

class DailyTaskSystem;
class GameProcedureSystem;
class ImageSystem;
class LocalizationSystem;
class PackSystem;
class QuorathView;
class SignInSystem;
class StageInfo;
class StageMedia;
class StageSystem;
class TrainingButton;
class TrainingSystem;
class UIButton;
class VideoSystem;
struct LocalizationChangedSignal;
struct PackBoughtSignal;
struct SignInRewardClaimedSignal;
struct VideoDownloadCompletedSignal;

/// The home tab: the stage number, the boss of the stage in its frame, the start button and the doors to the
/// economy's features, each shown only once that feature is open to the player.
class HomePanel final : public engine::Component {
 public:
  static constexpr std::string_view StageTextKey = "UI/StageText2";
  /// The rig of a stage's boss, drawn in the frame behind its video and standing in for it until it has come.
  static constexpr std::string_view QuorathRigAddress = "GamePlay/Quoraths/{0}/quorath_{0}.rig";

  void OnShow(const StageInfo* stageInfo);
  void OnHide();
  engine::RectTransform* TrainingButton() const;

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnStartClick();
  void ShowQuorath();
  void ShowVideo(bool shown);
  void RefreshStageText();
  void ShowQuorathFigure();
  /// The catalogue id of a phase video that can be played now, or none.
  std::optional<std::int32_t> PlayableVideo(std::int32_t videoId) const;
  void OnSignInRewardClaimed(const SignInRewardClaimedSignal& signal);
  void OnLocalizationChanged(const LocalizationChangedSignal& signal);
  void OnPackBought(const PackBoughtSignal& signal);
  void OnVideoDownloadCompleted(const VideoDownloadCompletedSignal& signal);
  void SetShown(const Ref<engine::GameObject>& object, bool shown);

  Ref<engine::GameObject> _quorath;
  Ref<QuorathView> _quorathView;
  Ref<engine::Label> _levelText;
  Ref<engine::GameObject> _signInButton;
  Ref<UIButton> _startButton;
  Ref<stelvane::TrainingButton> _trainingButton;
  Ref<engine::GameObject> _magicPackButton;
  Ref<engine::GameObject> _subscribeButton;
  Ref<engine::GameObject> _dailyTaskButton;
  Ref<engine::SkeletonAnimation> _quorathFigure;

  Injected<SignInSystem> _signInSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<StageSystem> _stageSystem;
  Injected<ImageSystem> _imageSystem{kOptional};
  Injected<VideoSystem> _videoSystem{kOptional};
  Injected<StageMedia> _stageMedia{kOptional};
  Injected<GameProcedureSystem> _gameProcedureSystem;
  Injected<TrainingSystem> _trainingSystem;
  Injected<PackSystem> _packSystem;
  Injected<DailyTaskSystem> _dailyTaskSystem;
  Injected<engine::SkeletonLibrary> _rigs{kOptional};
  Injected<engine::AssetCatalogue> _assets{kOptional};

  const StageInfo* _stageInfo = nullptr;
  bool _subscribed = false;
  int _figureQuorathId = 0;
};

}  // namespace stelvane
