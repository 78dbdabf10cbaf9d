#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/pack_item_info.hpp"
#include "progression/purchase_callback.hpp"

namespace engine {
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class PurchaseProductInfo;
class PurchaseSystem;
class ResSystem;
class RewardSystem;
class RoutineHost;
class SaveSystem;
class StageSystem;
struct IAPBuyProductCompletedSignal;

/// The item packs (the game sells one, the spell pack), bought through the store. A bought pack's items are
/// granted here, with its purchase count and `PackBoughtSignal`, in the frame the store delivers it, so the
/// pack screen only shows them. Also tells when packs are offered and whether a pack's offer has popped up.
class PackSystem {
 public:
  static constexpr std::string_view ConfigAddress = "PackItemConfig";
  /// How often a pack was bought (placeholder: the pack's id).
  static constexpr std::string_view PackBuyStateKey = "pack_item_{}";
  /// The pack's offer has popped up once (placeholder: the pack's id).
  static constexpr std::string_view PackNoticeFlagKey = "pack_notice_flag_{}";

  void Initialize();
  void LoadPackConfig();
  /// False (logged) when a record is damaged; the packs before it are kept.
  bool ReadConfig(std::span<const std::byte> bytes);
  bool IsConfigRead() const { return _configRead; }

  PackItemInfo* Get(std::int32_t packId);
  void Buy(PackItemInfo& packItemInfo, PurchaseCallback boughtCallback);
  void OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal);
  /// Grants a delivered order of `product` that no pending purchase took; false when no pack sells it.
  bool GrantDelivered(PurchaseProductInfo& product, const std::string& orderId);

  bool HasBought(std::int32_t packId) const;
  /// Packs are offered from the stage after `MagicPackShowStage` on, whatever the pack.
  bool HasOpened(std::int32_t packId) const;
  bool HasNotice(std::int32_t packId) const;
  void MarkNotice(std::int32_t packId);

 private:
  static std::string BuyKey(std::int32_t id);
  static std::string NoticeKey(std::int32_t id);
  void Grant(const PackItemInfo& pack);

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<PurchaseSystem> _purchaseSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<RoutineHost> _routineHost;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<StageSystem> _stageSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};

  std::map<std::int32_t, std::unique_ptr<PackItemInfo>> _packItemDict;
  std::vector<PackItemInfo*> _tableOrder;
  PackItemInfo* _currentBuyItem = nullptr;
  PurchaseCallback _callback;
  bool _configRead = false;
};

}  // namespace stelvane
