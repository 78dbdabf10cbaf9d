/*
 * Forwards picture loads to the sprite library and wraps each raw sprite it answers with for the
 * shared-pointer callback.
 */
#include "framework/resources/library_sprite_provider.hpp"

#include <memory>
#include <utility>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"

namespace stelvane {

void LibrarySpriteProvider::Load(std::string_view address, const engine::Handle& owner, Callback callback) {
  _library.Load(address, owner, [callback = std::move(callback)](const engine::Sprite* sprite) {
    if (!callback) return;
    // The empty deleter keeps the last shared pointer from freeing a sprite that the library still
    // holds.
    callback(sprite ? std::shared_ptr<const engine::Sprite>(sprite, [](const engine::Sprite*) {}) : nullptr);
  });
}

}  // namespace stelvane
