#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/engine_names.hpp"
#include "ui/screen_data.hpp"
#include "ui/ui_screen_info.hpp"
#include "ui/ui_tier.hpp"

namespace engine {
class CanvasGroup;
class FrameClock;
class Log;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace stelvane {

class TemplateFactory;
class UIScreen;

/// Opens, closes, finds and recycles every screen of the game. A screen is the template "UI/{id}.prefab"
/// with a UIScreen on its root, shown on one of three tier canvases. There is no back stack: screens open and
/// close by explicit calls, any number at once. A closed screen stays hidden for reuse until its recycle
/// countdown runs out; it then leaves the registry, and its object is destroyed a release countdown later.
class UISystem final : public engine::Initializable, public engine::Tickable {
 public:
  static constexpr std::string_view AddressFormat = "UI/{0}.prefab";

  /// Builds the three tier canvases under the interface root.
  void Initialize() override;
  /// One recycling step: at most one record of each queue per frame.
  void Tick() override;

  /// Opens the screen, or shows it again with the new data when it is registered. A tier that is not one of
  /// the three, or an id whose first load is still running, drops the request.
  void ShowScreen(std::string_view screenId, UITier tier, ScreenData data = {});
  void ShowScreen(std::string_view screenId, int tier, ScreenData data = {});
  /// Only UIScreen::Close calls this.
  void CloseScreen(UIScreen& screen);

  /// The screen's component `T`, or null when it is closed, not registered, or its object is gone.
  template <typename T>
  T* GetScreen(std::string_view screenId) const {
    engine::GameObject* object = OpenInstance(screenId);
    return object ? object->GetComponent<T>() : nullptr;
  }
  /// True when the id is not registered (never shown, still loading, recycled) or its screen is closed.
  bool IsScreenClosed(std::string_view screenId) const;

  /// One hide ends any number of shows.
  void ShowGlobalMask();
  void HideGlobalMask();
  void ShowLoadingMask();
  void HideLoadingMask();

  /// The tier canvas's transform, or null for a value that is not a tier.
  engine::Transform* TierTransform(int tier) const;
  bool IsLoading(std::string_view screenId) const;
  std::size_t RecycleQueueSize() const { return _recycleQueue.size(); }
  std::size_t DestroyQueueSize() const { return _destroyQueue.size(); }
  /// The ids of the open screens, bottom tier first and, within a tier, bottom first.
  std::vector<std::string> OpenScreenIds() const;

  // Helpers that take no part in showing, closing or recycling.
  void RegisterUIEventHandler(const std::string& id, std::function<void()> action);
  void TriggerUIEvent(const std::string& id);
  void PinScreen(std::string_view screenId);
  void UnpinScreen(std::string_view screenId);
  void SetDefaultPivot(float x, float y) { _defaultPivot = {x, y}; }
  void ToggleUINavigation(bool enabled) { _isUINavigationEnabled = enabled; }
  void HighlightCurrentScreen();
  void ResetHighlight();
  void LogActiveScreens() const;

 private:
  void CreateTier(UITier tier);
  void InternalShow(UIScreenInfo& info, bool isNew, const ScreenData& data);
  engine::GameObject* OpenInstance(std::string_view screenId) const;

  Injected<TemplateFactory> _templateFactory;
  Injected<engine::RectTransform> _rootCanvas{"UIRoot"};
  Injected<engine::CanvasGroup> _globalMask{"GlobalMask", kOptional};
  Injected<engine::CanvasGroup> _loadingMask{"LoadingMask", kOptional};
  Injected<engine::Scene> _scene;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Log> _log;

  std::map<int, Ref<engine::GameObject>> _tiers;
  std::vector<std::string> _uiScreensBeingLoaded;
  // Records are shared by the registry and the queues; a recycled record lives on in the destroy queue.
  std::map<std::string, std::shared_ptr<UIScreenInfo>, std::less<>> _screens;
  std::deque<std::shared_ptr<UIScreenInfo>> _recycleQueue;
  std::deque<std::shared_ptr<UIScreenInfo>> _destroyQueue;

  // Settings that nothing reads yet; kept with their defaults for the screens that will.
  [[maybe_unused]] float _uiAnimationDuration = 0.5f;
  [[maybe_unused]] int _maxUILoadAttempts = 3;
  [[maybe_unused]] bool _isUINavigationEnabled = true;
  [[maybe_unused]] std::string _currentScreenTag = "Default";
  std::map<std::string, std::function<void()>> _uiEventHandlers;
  std::vector<std::shared_ptr<UIScreenInfo>> _pinnedScreens;
  [[maybe_unused]] glm::vec2 _defaultPivot{0, 0};
  engine::Color _highlightColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Transform* _activeScreenTransform = nullptr;
  [[maybe_unused]] bool _useDynamicScaling = false;
};

}  // namespace stelvane
