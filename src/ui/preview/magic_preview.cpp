/*
 * Puts an object created through a callback into a raw image and takes it away again. Begin and
 * End work on a shared State that the callback holds only weakly, so a late arrival can tell that
 * its owner is gone. End raises the request number, which marks earlier requests as outdated.
 */
#include "ui/preview/magic_preview.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/raw_image.hpp"
#include "framework/resources/template_factory.hpp"
#include "ui/preview/magic_show.hpp"

namespace stelvane {

void MagicPreview::Begin(TemplateFactory& factory, engine::Scene& scene, engine::RawImage* image, int magicId) {
  End();
  _state->scene = &scene;
  _state->image = image;
  // Taken after End has raised it: a first Begin gets 1 and a second gets 2, so the first arrival
  // finds 1 against 2 and is destroyed.
  const int request = _state->request;
  std::weak_ptr<State> weak = _state;
  factory.Create(MagicShow::PreviewAddress, nullptr,
                 [weak, request, magicId, scene = &scene](engine::GameObject* preview) {
                   if (!preview) return;
                   const std::shared_ptr<State> state = weak.lock();
                   if (!state || state->request != request) {
                     scene->Destroy(preview);
                     return;
                   }
                   preview->GetTransform().SetPosition({-10, -10, 0});
                   state->preview = preview;
                   if (auto* show = preview->GetComponent<MagicShow>()) {
                     // Must come before RenderTexture, since Initialize creates the texture.
                     show->Initialize(magicId);
                     state->texture = show->RenderTexture();
                     if (engine::RawImage* shown = state->image.Get(); shown && state->texture) {
                       shown->SetTexture(state->texture.get());
                       shown->GetGameObject().SetActive(true);
                     }
                   }
                 });
}

void MagicPreview::End() {
  State& state = *_state;
  ++state.request;
  if (engine::RawImage* image = state.image.Get()) {
    // Detached before the texture is released below, as the image was given only a bare pointer.
    image->SetTexture(nullptr);
    image->GetGameObject().SetActive(false);
  }
  if (engine::GameObject* preview = state.preview.Get(); preview && state.scene) state.scene->Destroy(preview);
  state.preview.Reset();
  state.texture.reset();
}

engine::GameObject* MagicPreview::Object() const { return _state->preview.Get(); }

}  // namespace stelvane
