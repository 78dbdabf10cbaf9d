#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "ui/preview/magic_preview.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Label;
class RawImage;
class Scene;
class Texture;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class SignInItem;
class SignInSystem;
class TemplateFactory;
class UIButton;
struct SignInDayInfo;

/// The seven-day sign-in dialog: the seven day cells, the claim button (or the claimed mark once today's
/// gift is taken) and a live preview of the spell that the last day grants. A claim grants the day and hands
/// over to the reward overlay; closing without a claim says so to the caller.
class SignInScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Reward/SignInScreen";
  static constexpr int PreviewMagicId = 8;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Close() override;
  void Describe(engine::Fields& fields) override;

  void Claim();
  /// The spell preview's object while the dialog shows one.
  engine::GameObject* Preview() const { return _preview.Object(); }

 private:
  void BeginPreview();
  void DestroyPreview();

  Ref<UIButton> _closeButton;
  Ref<UIButton> _claimButton;
  std::vector<Ref<SignInItem>> _signInItems;
  Ref<engine::GameObject> _claimedMark;
  Ref<engine::Label> _txtClaim;
  Ref<engine::RawImage> _previewImage;
  Injected<SignInSystem> _signInSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<TemplateFactory> _templateFactory;
  Injected<engine::Scene> _scene;
  SignInScreenData _screenData;
  std::shared_ptr<const SignInDayInfo> _currentDay;
  int _currentDayNumber = 0;
  MagicPreview _preview;
};

}  // namespace stelvane
