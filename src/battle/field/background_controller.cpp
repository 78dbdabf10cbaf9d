/*
 * Loads a background by name, remembers it and hands it to each live renderer, while a developer
 * texture can take its place. The remembered sprite lets the override end without another load.
 */
#include "battle/field/background_controller.hpp"

#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

void BackgroundController::Describe(engine::Fields& fields) { fields.Objects("backgrounds", _backgrounds); }

void BackgroundController::SetupBackground(const std::string& backgroundName, std::function<void()> completion) {
  if (_developerOverride) return;
  const std::string address = engine::Format(BackgroundAddress, backgroundName);
  _resSystem->LoadSpriteAsync(address,
                              [this, self = engine::Ref<BackgroundController>(this),
                               completion = std::move(completion)](std::shared_ptr<const engine::Sprite> sprite) {
                                if (!self) return;  // the battlefield went away before the picture came
                                _loaded = std::move(sprite);
                                // Applied even when the load gave null, which clears the renderers
                                // instead of leaving the previous boss's picture up.
                                Apply(_loaded.get());
                                if (completion) completion();
                              });
}

void BackgroundController::SetBackgroundGM(std::shared_ptr<const engine::Texture> texture) {
  // Read before the texture is moved from below. Passing null before any background has loaded
  // clears the renderers.
  _developerOverride = texture != nullptr;
  if (!texture) {
    Apply(_loaded.get());
    return;
  }
  // The override shows the 720 by 1600 region that starts at (0, 0), whatever the texture's full
  // size.
  const engine::Sprite sprite = engine::Sprite::FromRegion(std::move(texture), engine::RectI{0, 0, 720, 1600});
  Apply(&sprite);
}

void BackgroundController::Apply(const engine::Sprite* sprite) {
  for (const auto& renderer : _backgrounds) {
    if (!renderer) continue;
    if (sprite) {
      renderer->SetSprite(*sprite);
    } else {
      renderer->ClearSprite();
    }
  }
}

}  // namespace stelvane
