#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class SpriteRenderer;
class Texture;
struct Sprite;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Puts the current boss's background picture on the battlefield's background renderers. The developer
/// panel may override it with a picture of its own until it gives the override up.
class BackgroundController final : public engine::Component {
 public:
  static constexpr std::string_view BackgroundAddress = "GamePlay/Backgrounds/{0}.png";

  /// Loads the picture of `BackgroundAddress` and puts it on every renderer (none when it failed), then calls
  /// `completion`. While the override is on nothing happens and `completion` is never called.
  void SetupBackground(const std::string& backgroundName, std::function<void()> completion);
  /// A texture turns the override on; null turns it off and brings the last loaded background back.
  void SetBackgroundGM(std::shared_ptr<const engine::Texture> texture);

  /// The renderers that show the background; the scene sets them.
  void SetRenderers(std::vector<engine::Ref<engine::SpriteRenderer>> renderers) { _backgrounds = std::move(renderers); }

  void Describe(engine::Fields& fields) override;

 private:
  void Apply(const engine::Sprite* sprite);

  Injected<ResSystem> _resSystem;
  std::vector<engine::Ref<engine::SpriteRenderer>> _backgrounds;
  bool _developerOverride = false;
  std::shared_ptr<const engine::Sprite> _loaded;
};

}  // namespace stelvane
