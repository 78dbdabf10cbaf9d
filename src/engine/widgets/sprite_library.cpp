/*
 * Turns each added picture into a colour and a grey texture and keeps both with the sprite that
 * points at them. Entries live on the heap, so those pointers hold when the entry moves into the
 * map.
 */
#include "engine/widgets/sprite_library.hpp"

#include "engine/render/bitmap.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

Bitmap SpriteLibrary::Desaturate(const Bitmap& picture) {
  Bitmap grey = picture;
  for (int y = 0; y < grey.Height(); ++y) {
    for (int x = 0; x < grey.Width(); ++x) {
      const Color8 c = grey.At(x, y);
      // The weights add up to 1000 and the 500 rounds to nearest: pure red gives 76745 / 1000 =
      // 76, and white stays at 255.
      const auto luma = static_cast<std::uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
      grey.Set(x, y, Color8{luma, luma, luma, c.a});
    }
  }
  return grey;
}

const Sprite& SpriteLibrary::Add(std::string address, const Bitmap& picture, glm::vec4 border) {
  auto entry = std::make_unique<Entry>();
  entry->texture = _renderer.CreateTexture(picture);
  entry->grey = _renderer.CreateTexture(Desaturate(picture));
  entry->sprite = Sprite{&entry->texture, &entry->grey, {0, 0, 1, 1}, glm::vec2(picture.Size()), border};
  auto& slot = _entries[std::move(address)];
  slot = std::move(entry);
  return slot->sprite;
}

const Sprite* SpriteLibrary::FindSprite(std::string_view address) {
  auto it = _entries.find(address);
  return it == _entries.end() ? nullptr : &it->second->sprite;
}

}  // namespace engine
