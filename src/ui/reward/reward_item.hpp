#pragma once

#include <functional>
#include <memory>

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "progression/reward_info.hpp"

namespace engine {
class Image;
class Label;
class RectTransform;
struct Sprite;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class RewardSystem;
class SpriteAdapter;

/// One reward in the reward overlay: its icon (a spell's picture on its own, a currency's with the amount)
/// and the scale-in that brings it on.
class RewardItem final : public engine::Component {
 public:
  static constexpr float kScaleSeconds = 0.8f;

  /// Hides the item and asks for the reward's icon; an icon that arrives for an earlier reward is dropped.
  void Initialize(const RewardInfo& rewardInfo);
  void PlayScaleShowEffect(std::function<void()> onCompleted);

  void Describe(engine::Fields& fields) override;

 private:
  void ShowIcon(const RewardInfo& reward, std::shared_ptr<const engine::Sprite> sprite);

  Ref<engine::Image> _imgIcon;
  Ref<SpriteAdapter> _iconAdapter;
  Ref<engine::Label> _txtAmount;
  Injected<RewardSystem> _rewardSystem;
  Injected<engine::TweenRunner> _tweens;
  engine::Tween _scale;
  std::shared_ptr<const engine::Sprite> _sprite;
  int _serial = 0;
};

}  // namespace stelvane
