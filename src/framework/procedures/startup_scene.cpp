/*
 * Swaps the start-up visuals from splash to loading bar to nothing, whatever moment their template
 * arrives.
 */
#include "framework/procedures/startup_scene.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/resources/template_factory.hpp"

namespace stelvane {

void StartupScene::Request(engine::GameObject* parent) {
  _templateFactory->Create(Address, parent, [this](engine::GameObject* root) { Arrived(root); });
}

void StartupScene::Arrived(engine::GameObject* root) {
  if (!root) return;
  // Start-up ended before the template came, so the new object is destroyed without being stored.
  if (_finished) {
    _scene->Destroy(root);
    return;
  }
  _arrived = true;
  _root = root;
  _firstLoading = root->Find("firstLoading");
  _loadingBg = root->Find("loadingBg");
  _loadingScreen = root->Find("loadingScreen");
  Apply();
}

void StartupScene::ShowLoading() {
  _loadingShown = true;
  Apply();
}

void StartupScene::Finish() {
  // Set before the drops, so a template still loading is discarded on arrival.
  _finished = true;
  Drop(_firstLoading);
  Drop(_loadingBg);
  Drop(_loadingScreen);
  Drop(_root);
}

void StartupScene::Apply() {
  // Called from both sides: ShowLoading before arrival only records the wish, and Arrived then
  // carries it out.
  if (!_arrived || _finished || !_loadingShown) return;
  Drop(_firstLoading);
  Drop(_loadingBg);
  if (_loadingScreen) _loadingScreen->SetActive(true);
}

void StartupScene::Drop(Ref<engine::GameObject>& object) {
  if (object) _scene->Destroy(object.Get());
  object.Reset();
}

}  // namespace stelvane
