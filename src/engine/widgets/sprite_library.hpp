#pragma once

#include "engine/render/texture.hpp"
#include "engine/widgets/sprite.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Bitmap;
class Renderer;

/// Sprites made from pictures in memory, each with a colourless copy for the greyed look. Each sprite is a
/// texture of its own.
class SpriteLibrary final : public SpriteSource {
 public:
  explicit SpriteLibrary(Renderer& renderer) : _renderer(renderer) {}

  /// `border` is left, bottom, right, top in pixels, for nine-slicing.
  const Sprite& Add(std::string address, const Bitmap& picture, glm::vec4 border = {0, 0, 0, 0});
  const Sprite* FindSprite(std::string_view address) override;

  /// The picture with its colour taken out, by luminance; alpha is kept.
  static Bitmap Desaturate(const Bitmap& picture);

 private:
  struct Entry {
    Texture texture;
    Texture grey;
    Sprite sprite;
  };
  Renderer& _renderer;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
};

}  // namespace engine
