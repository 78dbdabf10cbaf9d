#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "progression/vip_subscription_info.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class LocalizationSystem;
class StageSystem;
class SubscriptionSystem;
class UIButton;
class UISystem;

/// One subscription on the subscriptions screen: its perks, its monthly price and subscribe button, and,
/// while it runs, the active mark and the claim of the day's gems. Its state is read again from the
/// subscription system at every show and after each purchase or claim.
class SubscriptionPanel final : public engine::Component {
 public:
  static constexpr engine::Color kEnabledCountColor{218 / 255.0f, 198 / 255.0f, 156 / 255.0f, 1};
  static constexpr engine::Color kDisabledCountColor{168 / 255.0f, 169 / 255.0f, 173 / 255.0f, 1};

  void Initialize(SubscriptionType type);
  void UpdateState();
  void EnableClaimButton();
  void DisableClaimButton();
  void SetClaimedState();
  void Claim();
  void Subscribe();
  const VipSubscriptionInfo& Info() const { return _subscriptionInfo; }
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Ref<UIButton> _claimButton;
  Ref<UIButton> _subButton;
  Ref<engine::GameObject> _claimState;
  Ref<engine::GameObject> _claimedState;
  Ref<engine::GameObject> _activatedState;
  Ref<engine::Label> _txtPrice;
  Ref<engine::Label> _txtRewardCount;
  Ref<engine::Label> _txtClaim;
  Ref<engine::Image> _claimButtonImg;
  Ref<engine::Image> _claimGemImg;
  Ref<engine::Image> _claimBoardImg;
  /// Entry 0 the enabled look, entry 1 the disabled one.
  std::vector<std::string> _claimSprites;
  std::vector<std::string> _boardSprites;
  Injected<SubscriptionSystem> _subscriptionSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<UISystem> _uiSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  VipSubscriptionInfo _subscriptionInfo;
};

}  // namespace stelvane
