#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/preview/magic_preview.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class AssetCatalogue;
class GameObject;
class Label;
class RawImage;
class Scene;
class Texture;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class LocalizationSystem;
class PackSystem;
class StageSystem;
class TemplateFactory;
class UIButton;
struct PackItemInfo;

/// The spell pack offer: its gems, the spell with a live preview, the store price and the buy button. A
/// purchase shows the reward overlay (the pack system has granted it) and closes the offer beneath it; a
/// failure leaves the offer open under the failure notice. The caller's `OnClosed` runs once, at the hide.
class MagicPackScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Pack/MagicPackScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  void Buy();
  engine::GameObject* Preview() const { return _preview.Object(); }

 private:
  void ShowMagic(int magicId);
  void DestroyPreview();

  std::int32_t _packId = 1;
  Ref<engine::Label> _gemCount;
  Ref<engine::Label> _txtMagicName;
  Ref<engine::Label> _txtPrice;
  Ref<engine::RawImage> _magicShowImg;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _buyButton;
  Ref<engine::GameObject> _offer;
  Injected<PackSystem> _packSystem;
  Injected<TemplateFactory> _templateFactory;
  Injected<engine::Scene> _scene;
  Injected<engine::AssetCatalogue> _assets{kOptional};
  Injected<LocalizationSystem> _localizationSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  MagicPackScreenData _screenData;
  PackItemInfo* _packItemInfo = nullptr;
  MagicPreview _preview;
  bool _shown = false;
};

}  // namespace stelvane
