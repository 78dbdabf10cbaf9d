#pragma once

#include "framework/resources/sprite_provider.hpp"

namespace engine {
class SpriteLibrary;
}

namespace stelvane {

/// Serves the game's picture loads from the render layer's sprite library. The library keeps every sprite for
/// the whole run, so the sprites it hands out need no owner of their own.
class LibrarySpriteProvider final : public SpriteProvider {
 public:
  explicit LibrarySpriteProvider(engine::SpriteLibrary& library) : _library(library) {}
  void Load(std::string_view address, const engine::Handle& owner, Callback callback) override;

 private:
  engine::SpriteLibrary& _library;
};

}  // namespace stelvane
