#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/codex/codex_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Image;
class Instantiator;
class Log;
class Label;
class SnapList;
class Transform;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class CodexSystem;
class CurrencyBoard;
class CurrencySystem;
class ImageSystem;
class LocalizationSystem;
class PrivilegeSystem;
class QuorathInfoItem;
class RoutineHost;
class UIButton;
class UserSystem;
class VideoSystem;

/// A Quorath's pictures with their videos. A player of the second type swipes through all of them; the others
/// see the first. The save button copies the picture's videos into the device's gallery: the first save of a
/// picture costs gems, later ones are free, and a picture with a hit video needs the privilege to save it.
class QuorathCodexDetailScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Codex/QuorathCodexDetailScreen";
  static constexpr std::string_view ShopScreen = "Shop/ShopScreen";
  static constexpr std::string_view SaveEvent = "BossSave";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  /// The save button's action.
  void Save();

  QuorathInfoItem* CurrentItem() const;
  const std::shared_ptr<QuorathCodexAssetInfo>& CurrentAssetInfo() const { return _currentAssetInfo; }
  /// The carousel's pages, in picture order; empty in single mode.
  const std::vector<Ref<QuorathInfoItem>>& Pages() const { return _pages; }
  bool IsSaving() const { return _isSaving; }

  void Describe(engine::Fields& fields) override;

 private:
  bool IsCarousel() const;
  void SetupSnap();
  void OnPanelCentered(int centred, int selected);
  void SetCurrent(QuorathInfoItem* item, std::shared_ptr<QuorathCodexAssetInfo> asset);
  void UpdateSaveButton();
  void UpdateArrows(int centred);
  void SaveVideos(std::shared_ptr<QuorathCodexAssetInfo> asset);
  QuorathInfoItem* MakePage(engine::GameObject* parent);
  void ShowNotice(std::string_view key);

  Ref<CurrencyBoard> _gemBoard;
  Ref<engine::Transform> _singleItemContainer;
  Ref<engine::GameObject> _pageTemplate;
  std::string _pageAddress = "UI/Codex/QuorathInfoItem.prefab";
  Ref<engine::SnapList> _snap;
  Ref<engine::GameObject> _prevButton;
  Ref<engine::GameObject> _nextButton;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _saveButton;
  Ref<engine::Image> _btnImg;
  Ref<engine::Label> _saveButtonText;
  Ref<engine::Label> _gemCost;
  Ref<engine::GameObject> _gemMark;
  std::vector<std::string> _btnSprites;

  Injected<CodexSystem> _codexSystem;
  Injected<UserSystem> _userSystem;
  Injected<ImageSystem> _imageSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<VideoSystem> _videoSystem;
  Injected<PrivilegeSystem> _privilegeSystem;
  Injected<RoutineHost> _routineHost;
  Injected<engine::Instantiator> _instantiator;
  Injected<engine::Log> _log;

  QuorathCodexDetailScreenData _screenData;
  Ref<QuorathInfoItem> _currentItem;
  std::shared_ptr<QuorathCodexAssetInfo> _currentAssetInfo;
  Ref<QuorathInfoItem> _singleItem;
  std::vector<Ref<QuorathInfoItem>> _pages;
  bool _isSaving = false;
};

}  // namespace stelvane
