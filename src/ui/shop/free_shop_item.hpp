#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/shop/shop_item.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class CountdownTimer;
class FlagSystem;
class LocalizationSystem;
class RewardSystem;
class StageSystem;
class UIButton;
class UISystem;
struct GlobalSetting;

/// The card of free gems: a claim on a rolling timer, and gems for a rewarded video a few times a local day.
/// Its rows are not read; the amounts come from the global setting.
class FreeShopItem final : public ShopItem {
 public:
  static constexpr std::string_view FreeButtonExName = "FreeShopSubItem";
  static constexpr std::string_view AdFreeButtonExName = "AdFreeShopSubItem";
  static constexpr int AdScene = 2;

  void Initialize(const Rows& rows, int layerOrder) override;
  void FreeGet();
  void FreeGetByAd();
  void OnAdReward();
  void UpdateFreeState();
  void OnGemRemainTimeOut();
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void SetFreeOpen(bool open);
  void UpdateAdState();

  Ref<UIButton> _freeButton;
  Ref<UIButton> _adFreeButton;
  Ref<engine::Label> _txtFreeCount;
  Ref<engine::Label> _txtAdFreeCount;
  Ref<engine::Label> _txtRemainCount;
  Ref<CountdownTimer> _gemRemainCd;
  Ref<engine::GameObject> _txtFree;
  Ref<UIButton> _freeButtonEx;
  Ref<UIButton> _adFreeButtonEx;
  Injected<GlobalSetting> _globalSetting;
  Injected<FlagSystem> _flagSystem;
  Injected<AdSystem> _adSystem;
  Injected<UISystem> _uiSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
};

}  // namespace stelvane
