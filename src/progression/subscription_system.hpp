#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "progression/purchase_callback.hpp"
#include "progression/reward_info.hpp"
#include "progression/vip_subscription_info.hpp"

namespace engine {
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class FlagSystem;
class PrivilegeSystem;
class PurchaseProductInfo;
class PurchaseSystem;
class RedPointSystem;
class RewardSystem;
class SaveSystem;
class StageSystem;
struct GlobalSetting;
struct IAPBuyProductCompletedSignal;

/// The two subscriptions: the resource one (product 9) and the battle one (product 10). Each, while it
/// runs, keeps a saved mark, its set of privileges and a daily claim of gems with its badge. A subscription
/// is switched on in the frame the store delivers it, whether or not its screen is still waiting, and when
/// the game returns from the background each one follows what the store now says of its own product.
class SubscriptionSystem final : public engine::Initializable {
 public:
  /// The running mark (placeholder: the subscription type).
  static constexpr std::string_view SubscriptionKey = "sub_{}";
  static constexpr std::string_view SubscriptionBattleVIPShowFlagKey = "sub_battle_show_flag";
  /// The place code of the daily gems, for the gem reports.
  static constexpr int GemGetSceneDaily = 6;

  /// Listens for the store's answers.
  void Initialize() override;

  /// A fresh offer; throws std::invalid_argument ("invalid subscription type") for any other type.
  VipSubscriptionInfo Get(SubscriptionType subscriptionType);
  /// Refuses at once a subscription that runs; otherwise the offer is pending until the store answers.
  void Subscribe(VipSubscriptionInfo& vipSubscriptionInfo, PurchaseCallback callback);
  void OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal);
  /// Switches on a delivered subscription that no pending purchase took; false for any other product.
  bool GrantDelivered(PurchaseProductInfo& product, const std::string& orderId);
  void OnSubscribed(SubscriptionType subscriptionType);

  /// Raises the daily-gem badge of each running subscription whose gems are still to claim today.
  void CheckDailyReward();
  /// The day's gems of a running subscription, once a local day; none when claimed, not running, of
  /// another type or configured as 0.
  std::optional<RewardInfo> ClaimDailyReward(VipSubscriptionInfo& subscriptionInfo);

  bool HasActivated(SubscriptionType subscriptionType) const;
  /// Throws std::invalid_argument for a type other than the two.
  bool HasClaimedDailyReward(SubscriptionType subscriptionType);
  /// False the first time ever (and remembers it), true afterwards.
  bool HasRecommendedBattleVip();
  bool HasOpened() const;

  /// `pauseStatus` is true when the application goes to the background, false when it returns.
  void OnApplicationPause(bool pauseStatus);
  void CheckSubscriptionStatus();

 private:
  static std::string MarkKey(SubscriptionType type);
  static std::optional<SubscriptionType> TypeOfProduct(std::int32_t productId);
  void Activate(SubscriptionType type);
  void Withdraw(SubscriptionType type);

  Injected<SaveSystem> _saveSystem;
  Injected<PurchaseSystem> _purchaseSystem;
  Injected<PrivilegeSystem> _privilegeSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};

  std::optional<VipSubscriptionInfo> _currentSubscriptionInfo;
  PurchaseCallback _callback;
};

}  // namespace stelvane
