#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class Slider;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class DailyTaskSystem;
class LocalizationSystem;
class RewardSystem;
class StageSystem;
class UIButton;
class UISystem;
struct DailyTaskInfo;

/// One row of the daily tasks: the reward, what to do, how far along it is, and the claim button that turns
/// into the done mark once the reward is taken.
class DailyTaskItem final : public engine::Component {
 public:
  static constexpr int GemScene = 7;

  void Describe(engine::Fields& fields) override;
  void Initialize(std::shared_ptr<DailyTaskInfo> taskInfo);
  void Claim();
  const DailyTaskInfo* TaskInfo() const { return _taskInfo.get(); }

 protected:
  void Awake() override;

 private:
  void ShowState();

  Ref<engine::Image> _rewardIcon;
  Ref<engine::Label> _rewardAmountText;
  Ref<engine::Label> _taskDesc;
  Ref<engine::Label> _taskProgressText;
  Ref<engine::Slider> _progress;
  Ref<UIButton> _claimButton;
  Ref<engine::GameObject> _doneState;
  Injected<RewardSystem> _rewardSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<DailyTaskSystem> _taskSystem;
  Injected<UISystem> _uiSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  std::shared_ptr<DailyTaskInfo> _taskInfo;
  std::shared_ptr<const engine::Sprite> _iconSprite;
};

}  // namespace stelvane
