#pragma once

#include <string_view>

#include "engine/scene/game_object.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace stelvane {

class TemplateFactory;

/// What the player sees while the game starts: the splash with its background, and the loading bar that
/// replaces them once the battlefield is up. The objects come from one template that loads like any other,
/// so each step here holds whether or not it has arrived yet: a step asked for early is applied on arrival,
/// and an arrival after start-up has ended is thrown away at once.
class StartupScene {
 public:
  static constexpr std::string_view Address = "UI/Start/StartScene.prefab";

  /// Asks for the template under `parent` (the interface root).
  void Request(engine::GameObject* parent);
  /// Removes the splash and its background and shows the loading bar.
  void ShowLoading();
  /// Removes whatever is still there; nothing of the start scene shows after this.
  void Finish();

  bool HasArrived() const { return _arrived; }
  bool IsLoadingShown() const { return _loadingShown; }
  bool IsFinished() const { return _finished; }
  engine::GameObject* FirstLoading() const { return _firstLoading.Get(); }
  engine::GameObject* LoadingBg() const { return _loadingBg.Get(); }
  engine::GameObject* LoadingScreen() const { return _loadingScreen.Get(); }

 private:
  void Arrived(engine::GameObject* root);
  void Apply();
  void Drop(Ref<engine::GameObject>& object);

  Injected<TemplateFactory> _templateFactory;
  Injected<engine::Scene> _scene;
  Ref<engine::GameObject> _root;
  Ref<engine::GameObject> _firstLoading;
  Ref<engine::GameObject> _loadingBg;
  Ref<engine::GameObject> _loadingScreen;
  bool _arrived = false;
  bool _loadingShown = false;
  bool _finished = false;
};

}  // namespace stelvane
