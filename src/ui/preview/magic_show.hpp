#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class Instantiator;
class RenderSystem;
class Texture;
class Transform;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// A spell playing by itself in a little stage of its own, for dialogs that advertise one. The preview's
/// camera draws into a texture of its own, which the owning dialog shows in a raw image; the spell's preview
/// template is placed at the shoot point and loops without any battle behind it. Owners keep `RenderTexture`
/// while they show it and destroy the preview when they are hidden.
class MagicShow final : public engine::Component {
 public:
  static constexpr std::string_view PreviewAddress = "GamePlay/MagicShow/MagicShow.prefab";
  static constexpr std::string_view SpellAddress = "GamePlay/MagicShow/Magic_{0}.prefab";
  static constexpr int TextureSize = 512;

  void Initialize(int magicId);
  const std::shared_ptr<engine::Texture>& RenderTexture() const { return _renderTexture; }
  /// The spell placed under the shoot point, once its template has come; null before or without one.
  engine::GameObject* Spell() const { return _spell.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Ref<engine::Transform> _vizuvPoint;
  Ref<engine::Camera> _showCamera;
  Injected<ResSystem> _resSystem;
  Injected<engine::Instantiator> _instantiator;
  Injected<engine::RenderSystem> _renderSystem{kOptional};

  std::shared_ptr<engine::Texture> _renderTexture;
  Ref<engine::GameObject> _spell;
  /// Which initialisation a template that arrives belongs to; an earlier one's is dropped.
  int _generation = 0;
};

}  // namespace stelvane
