/*
 * Sells two subscriptions through the store and keeps their running state in the save. A purchase
 * is held as one pending offer with its callback until the store's signal answers it, while
 * GrantDelivered handles deliveries that no pending offer took; both claim the order, save the
 * mark and then go through OnSubscribed. A return from the background compares the marks,
 * privileges and badges with the store and activates or withdraws each subscription. The daily
 * gems depend on the mark and on a daily flag.
 */
#include "progression/subscription_system.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "battle/stage/stage_system.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/daily_flag_scene.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "platform/store_service.hpp"
#include "progression/economy_neighbours.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/purchase_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

namespace {
constexpr const char* kInvalidType = "invalid subscription type";
// The loops below cover just these types, and IsSubscription has to accept the same ones.
constexpr SubscriptionType kTypes[] = {SubscriptionType::ResourceVIP, SubscriptionType::BattleVIP};

bool IsSubscription(SubscriptionType type) {
  return type == SubscriptionType::ResourceVIP || type == SubscriptionType::BattleVIP;
}
// Like PrivilegesOf and BadgeOf, this treats anything but ResourceVIP as the battle subscription,
// so a type from outside must pass IsSubscription first.
std::int32_t ProductOf(SubscriptionType type) {
  return type == SubscriptionType::ResourceVIP ? Constant::SubscriptionResourceVIPProductId
                                               : Constant::SubscriptionBattleVIPProductId;
}
PrivilegeType PrivilegesOf(SubscriptionType type) {
  return type == SubscriptionType::ResourceVIP ? PrivilegeType::ResourceVIP : PrivilegeType::BattleVIP;
}
RedPointType BadgeOf(SubscriptionType type) {
  return type == SubscriptionType::ResourceVIP ? RedPointType::SubscriptionResourceVipDailyReward
                                               : RedPointType::SubscriptionBattleVipDailyReward;
}
DailyFlagScene SceneOf(SubscriptionType type) {
  switch (type) {
    case SubscriptionType::ResourceVIP:
      return DailyFlagScene::ResourceVipDailyReward;
    case SubscriptionType::BattleVIP:
      return DailyFlagScene::BattleVipDailyReward;
    default:
      return DailyFlagScene::None;
  }
}
}  // namespace

// The existence of this key is what counts, not its value: HasActivated asks HasKey. Switching a
// subscription off therefore means deleting the key; saving 0 would leave it running.
std::string SubscriptionSystem::MarkKey(SubscriptionType type) { return fmt::format("sub_{}", static_cast<int>(type)); }

std::optional<SubscriptionType> SubscriptionSystem::TypeOfProduct(std::int32_t productId) {
  for (SubscriptionType type : kTypes)
    if (ProductOf(type) == productId) return type;
  return std::nullopt;
}

void SubscriptionSystem::Initialize() {
  _signalBus->Subscribe<IAPBuyProductCompletedSignal>(this, &SubscriptionSystem::OnIAPBuyProductCompleted);
}

VipSubscriptionInfo SubscriptionSystem::Get(SubscriptionType subscriptionType) {
  // Without this check an unknown type would get the battle subscription's product and gem amount.
  if (!IsSubscription(subscriptionType)) throw std::invalid_argument(kInvalidType);
  VipSubscriptionInfo info;
  info.SubscriptionType = subscriptionType;
  info.ProductInfo = _purchaseSystem->GetProductInfo(ProductOf(subscriptionType));
  info.IsActivated = HasActivated(subscriptionType);
  info.DailyGemReward = subscriptionType == SubscriptionType::ResourceVIP
                            ? _globalSetting->SubscriptionResourceVIPDailyGemReward
                            : _globalSetting->SubscriptionBattleVIPDailyGemReward;
  info.HasRewardClaimed = _flagSystem->HasOverFlagLimit(SceneOf(subscriptionType), 1);
  return info;
}

void SubscriptionSystem::Subscribe(VipSubscriptionInfo& vipSubscriptionInfo, PurchaseCallback callback) {
  if (HasActivated(vipSubscriptionInfo.SubscriptionType)) {
    if (callback) callback(false, "", "has subscription!");
    return;
  }
  if (!vipSubscriptionInfo.ProductInfo) {
    if (callback) callback(false, "", "purchase failed!");
    return;
  }
  // The offer is stored before the store is asked, so that an answer fired during BuyProduct
  // already finds it pending.
  _currentSubscriptionInfo = vipSubscriptionInfo;
  _callback = std::move(callback);
  if (_purchaseSystem->BuyProduct(vipSubscriptionInfo.ProductInfo->ProductId) == IAPOperationStatus::Fail) {
    // The pending state is cleared before the callback runs, so a callback that starts another
    // purchase does not have its new offer wiped. If a signal during BuyProduct already took the
    // callback, `pending` is empty and nothing is answered twice.
    PurchaseCallback pending = std::move(_callback);
    _currentSubscriptionInfo.reset();
    _callback = nullptr;
    if (pending) pending(false, "", "purchase failed!");
  }
}

void SubscriptionSystem::OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal) {
  if (!_currentSubscriptionInfo) return;
  // An answer for another product leaves the offer pending: with product 9 pending, a signal for
  // 10 is ignored here. When either side has no product info, the signal is taken as the answer to
  // the pending offer.
  if (_currentSubscriptionInfo->ProductInfo && signal.ProductInfo &&
      _currentSubscriptionInfo->ProductInfo->ProductId != signal.ProductInfo->ProductId) {
    return;
  }
  // Copies the offer and frees the pending slot first, because the signal and the callback below
  // may lead back into Subscribe.
  VipSubscriptionInfo offer = *_currentSubscriptionInfo;
  PurchaseCallback callback = std::move(_callback);
  _currentSubscriptionInfo.reset();
  _callback = nullptr;
  const bool success = signal.Status == IAPOperationStatus::Success;
  // A successful purchase whose order cannot be claimed switches nothing on here, yet the callback
  // is still told of the success.
  if (success && _purchaseSystem->ClaimOrder(signal.OrderId)) {
    _saveSystem->SaveInt(MarkKey(offer.SubscriptionType), 1);
    offer.IsActivated = true;
    OnSubscribed(offer.SubscriptionType);
  }
  if (callback) {
    // The subscription is already switched on at this point, so a callback that throws costs only
    // a log entry and not the purchase.
    try {
      callback(success, signal.OrderId, signal.Message);
    } catch (const std::exception& error) {
      _log->Error("A subscription's callback failed: {}", error.what());
    }
  }
}

// The result tells whether the product is a subscription, not whether something was granted: an
// order that ClaimOrder refuses still returns true.
bool SubscriptionSystem::GrantDelivered(PurchaseProductInfo& product, const std::string& orderId) {
  const std::optional<SubscriptionType> type = TypeOfProduct(product.ProductId);
  if (!type) return false;
  if (_purchaseSystem->ClaimOrder(orderId)) {
    _saveSystem->SaveInt(MarkKey(*type), 1);
    OnSubscribed(*type);
  }
  return true;
}

// The mark must be saved before this call, since CheckDailyReward raises a badge only for a type
// that HasActivated reports. Listeners of the signal then find the mark and the privileges in
// place.
void SubscriptionSystem::OnSubscribed(SubscriptionType subscriptionType) {
  _privilegeSystem->AddPrivilege(PrivilegesOf(subscriptionType));
  CheckDailyReward();
  _signalBus->Fire(SubscriptionSuccessSignal{subscriptionType});
}

// Only raises badges. They are cleared by a claim, or when the subscription ends.
void SubscriptionSystem::CheckDailyReward() {
  for (SubscriptionType type : kTypes) {
    if (HasActivated(type) && !HasClaimedDailyReward(type)) _redPointSystem->SetRedPointCount(BadgeOf(type), 0, 1);
  }
}

std::optional<RewardInfo> SubscriptionSystem::ClaimDailyReward(VipSubscriptionInfo& subscriptionInfo) {
  const SubscriptionType type = subscriptionInfo.SubscriptionType;
  const DailyFlagScene scene = SceneOf(type);
  if (_flagSystem->HasOverFlagLimit(scene, 1)) return std::nullopt;
  if (!IsSubscription(type)) return std::nullopt;
  // Only a running subscription pays: a lapsed one's screen may still be open.
  if (!HasActivated(type)) return std::nullopt;
  const std::int32_t amount = type == SubscriptionType::ResourceVIP
                                  ? _globalSetting->SubscriptionResourceVIPDailyGemReward
                                  : _globalSetting->SubscriptionBattleVIPDailyGemReward;
  // An amount of 0 leaves before the flag is counted, so the day is not used up.
  if (amount <= 0) return std::nullopt;
  _rewardSystem->AssignReward(RewardType::Gem, amount);
  _redPointSystem->SetRedPointCount(BadgeOf(type), 0, 0);
  if (_analysisSystem) _analysisSystem->OnGemGet(GemGetSceneDaily, amount);
  // This count makes the limit check at the top refuse a second claim, even one made with another
  // offer object whose HasRewardClaimed is still false.
  _flagSystem->AddFlagCount(scene, 1);
  subscriptionInfo.HasRewardClaimed = true;
  return RewardInfo{RewardType::Gem, static_cast<double>(amount)};
}

bool SubscriptionSystem::HasActivated(SubscriptionType subscriptionType) const {
  return _saveSystem->HasKey(MarkKey(subscriptionType));
}

bool SubscriptionSystem::HasClaimedDailyReward(SubscriptionType subscriptionType) {
  if (!IsSubscription(subscriptionType)) throw std::invalid_argument(kInvalidType);
  return _flagSystem->HasOverFlagLimit(SceneOf(subscriptionType), 1);
}

// Asking changes the answer: the first call saves the flag, so call it only when the
// recommendation is really about to be shown.
bool SubscriptionSystem::HasRecommendedBattleVip() {
  if (_saveSystem->HasKey(SubscriptionBattleVIPShowFlagKey)) return true;
  _saveSystem->SaveInt(SubscriptionBattleVIPShowFlagKey, 1);
  return false;
}

// The limit is exclusive: SubscriptionShowStage itself is still closed and the stage after it
// opens. Without a stage system the stage is worked out from the save.
bool SubscriptionSystem::HasOpened() const {
  const int stage =
      _stageSystem ? _stageSystem->GetNormalStageId() : EconomyNeighbours::NormalStageId(nullptr, *_saveSystem);
  return stage > Constant::SubscriptionShowStage;
}

void SubscriptionSystem::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) return;
  // When the refresh reports false, the marks stay as they were, so a subscription is not
  // withdrawn on that occasion.
  if (_purchaseSystem->RefreshSubscriptionStatus()) CheckSubscriptionStatus();
}

void SubscriptionSystem::CheckSubscriptionStatus() {
  // With no active subscription product at all, the whole privilege mask is reset and one signal
  // with type None stands for both subscriptions. It is fired even if neither was running.
  if (!_purchaseSystem->HasActiveProducts(platform::ProductType::Subscription)) {
    _privilegeSystem->SetPrivilege(PrivilegeType::None);
    for (SubscriptionType type : kTypes) {
      _saveSystem->DeleteKey(MarkKey(type));
      _redPointSystem->ClearRedPoint(BadgeOf(type), 0);
    }
    _signalBus->Fire(SubscriptionExpiredSignal{SubscriptionType::None});
    return;
  }
  for (SubscriptionType type : kTypes) {
    // Each type follows its own product, so one can lapse while the other runs on. Withdraw is
    // limited to marked types, which keeps the expiry signal from repeating on later returns while
    // the other subscription stays active.
    if (_purchaseSystem->HasBought(ProductOf(type))) {
      Activate(type);
    } else if (HasActivated(type)) {
      Withdraw(type);
    }
  }
}

// Runs on each check for a subscription the store confirms, also one already marked. Unlike
// OnSubscribed, it fires no signal and raises no badge.
void SubscriptionSystem::Activate(SubscriptionType type) {
  _saveSystem->SaveInt(MarkKey(type), 1);
  _privilegeSystem->AddPrivilege(PrivilegesOf(type));
}

// Clears only this type's bits from the mask: if the sets were 3 and 12, withdrawing the first
// from 15 would leave 12. The signal comes last, so a listener that asks HasActivated already gets
// false.
void SubscriptionSystem::Withdraw(SubscriptionType type) {
  // The two sets share no privilege, so the other subscription keeps all of its own.
  _privilegeSystem->SetPrivilege(
      static_cast<PrivilegeType>(_privilegeSystem->Mask() & ~static_cast<std::int32_t>(PrivilegesOf(type))));
  _saveSystem->DeleteKey(MarkKey(type));
  _redPointSystem->ClearRedPoint(BadgeOf(type), 0);
  _signalBus->Fire(SubscriptionExpiredSignal{type});
}

}  // namespace stelvane
