#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "ui/screen_data.hpp"

namespace engine {
class Log;
class Transform;
}  // namespace engine

namespace stelvane {

class UISystem;

/// The base of every screen: the component on the root of a screen's template. The screen manager calls
/// OnInit at an instance's first show, OnShow at every show and OnHide at every close; a screen closes itself
/// through Close, which overrides reach once they have done what closing means to them.
class UIScreen : public engine::Component {
 public:
  /// The first show of this instance. Overrides call the base first.
  virtual void OnInit(const ScreenData& data);
  /// Every show, the first included.
  virtual void OnShow(const ScreenData& data);
  /// Every close; the manager passes no data.
  virtual void OnHide(const ScreenData& data);
  /// Stores the order and hands it to every layer-order part below that is active now.
  virtual void SetLayerOrder(int layerOrder);
  /// Hands the screen to the manager to be closed.
  virtual void Close();

  const std::string& ScreenId() const { return _screenId; }
  void SetScreenId(std::string id) { _screenId = std::move(id); }
  engine::Transform* CachedTransform() const { return _cachedTransform; }
  int LayerOrder() const { return _layerOrder; }

 protected:
  /// The record of type `T` in `data`, or null; a record of another type is logged and refused.
  template <typename T>
  const T* DataAs(const ScreenData& data) const {
    return ScreenDataAs<T>(data, *_log, _screenId.empty() ? GetGameObject().Name() : _screenId);
  }
  UISystem& GetUISystem() const { return *_uiSystem; }

 private:
  Injected<UISystem> _uiSystem;
  Injected<engine::Log> _log;
  std::string _screenId;
  engine::Transform* _cachedTransform = nullptr;
  int _layerOrder = 0;
};

}  // namespace stelvane
