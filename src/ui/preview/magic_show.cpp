/*
 * Stages a spell before a camera that draws into a texture. Initialize sets up the texture and
 * camera before it returns, while the spell is placed by the load callback, so the texture may be
 * shown before there is a spell in it.
 */
#include "ui/preview/magic_show.hpp"

#include "engine/core/format.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

void MagicShow::Describe(engine::Fields& fields) {
  fields.Object("vizuvPoint", _vizuvPoint);
  fields.Object("showCamera", _showCamera);
}

void MagicShow::Initialize(int magicId) {
  const int generation = ++_generation;
  if (_spell) {
    GetScene().Destroy(_spell.Get());
    _spell = {};
  }
  // Without a render system the texture stays null, and MagicPreview then leaves its image hidden.
  if (_renderSystem) _renderTexture = _renderSystem->CreateTargetTexture({TextureSize, TextureSize});
  if (_showCamera) {
    _showCamera->SetTargetTexture(_renderTexture);
    _showCamera->GetGameObject().SetActive(true);
  }
  _resSystem->LoadTemplateAsync(engine::Format(SpellAddress, magicId), [this, self = engine::Ref<MagicShow>(this),
                                                                        generation](const engine::TemplateNode* node) {
    // A spell that cannot be had leaves the stage empty. One that arrives after the preview was hidden,
    // destroyed or set to another spell is not placed.
    if (!node || !self || generation != _generation || !_vizuvPoint) return;
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::GameObject* spell = _instantiator->Instantiate(*node, &_vizuvPoint->GetGameObject());
    _spell = engine::Ref<engine::GameObject>(spell);
  });
}

void MagicShow::OnDestroy() {
  // The camera lets go before this reference is dropped; an owner sharing the texture can still
  // keep it alive.
  if (_showCamera) _showCamera->SetTargetTexture(nullptr);
  _renderTexture.reset();
}

}  // namespace stelvane
