#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/tutorial/tutorial_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace stelvane {

/// The pointer overlay of the tutorials: it dims the screen around one control, points a finger at it and
/// lifts the control's own canvas above itself. Touches land only in the hole around the control, so the
/// control answers whether or not it has a canvas of its own; while the control is gone or hidden the overlay
/// neither dims nor blocks anything. The caller closes it when its step is done.
class TutorialScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "TutorialScreen";
  static constexpr int RaisedSortingOrder = 990;

  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  /// Whether the overlay holds a target that is there, and so blocks touches around it.
  bool IsBlocking() const { return _blocking; }

 protected:
  void Update() override;

 private:
  void Lower();
  void Follow();
  void SetBlocking(bool blocking);

  Ref<engine::RectTransform> _finger;
  Ref<engine::GameObject> _top;
  Ref<engine::GameObject> _bottom;
  Ref<engine::GameObject> _left;
  Ref<engine::GameObject> _right;
  TutorialScreenData _screenData;
  Ref<engine::Canvas> _canvas;
  bool _blocking = false;
};

}  // namespace stelvane
