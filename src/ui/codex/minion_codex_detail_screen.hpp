#pragma once

#include <memory>
#include <string_view>

#include "ui/codex/codex_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class Slider;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AdSystem;
class CodexSystem;
class LocalizationSystem;
class ResSystem;
class UIButton;

/// A minion met in battle: its picture and lines, its kills towards the next kill reward, and the claim of that
/// reward, which some levels pay only after a rewarded video.
class MinionCodexDetailScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Codex/MinionCodexDetailScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  /// The claim button's action.
  void Claim();

  void Describe(engine::Fields& fields) override;

 private:
  void UpdateKilledCount();
  void UpdateReward();
  void ClaimReward();

  Ref<engine::Label> _txtTitle;
  Ref<engine::Label> _txtDesc;
  Ref<engine::Image> _icon;
  Ref<engine::Slider> _killedProgress;
  Ref<engine::Label> _killedDesc;
  Ref<engine::Label> _txtReward;
  Ref<engine::GameObject> _rewardPanel;
  Ref<engine::GameObject> _videoMark;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _claimButton;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<ResSystem> _resSystem;
  Injected<CodexSystem> _codexSystem;
  Injected<AdSystem> _adSystem{kOptional};

  MinionCodexDetailScreenData _screenData;
  std::shared_ptr<const engine::Sprite> _iconSprite;
};

}  // namespace stelvane
