#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/render/skyline_packer.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Renderer;

/// Where a picture landed in an atlas.
struct AtlasRegion {
  int page = 0;
  /// In the page's pixels.
  RectI pixels;
  /// The same, in texture coordinates, ready for `SpriteBatch`.
  RectF uv;
};

/// Packs many small pictures into a few large pages, so sprites of different pictures share a texture and
/// batch into one draw call. Each picture gets a border copied from its own edge pixels, so filtering at a
/// sprite's edge never picks up its neighbour.
class Atlas {
 public:
  explicit Atlas(Renderer& renderer, int pageSize = 2048, int padding = 1);

  /// Places a picture, opening a new page when the open ones are full. Throws std::invalid_argument for a
  /// picture larger than a page. The pixels reach the card at the next `Upload`.
  AtlasRegion Add(const Bitmap& picture);
  /// Sends what was added since the last upload to the pages' textures.
  void Upload();

  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// A page's texture; its address stays the same for the atlas's life.
  const Texture& Page(int index) const { return _pages.at(index)->texture; }
  /// A page's pixels as last added, whether uploaded or not.
  const Bitmap& PagePixels(int index) const { return _pages.at(index)->pixels; }

 private:
  struct Sheet {
    explicit Sheet(int size) : packer(size, size), pixels(size, size) {}
    SkylinePacker packer;
    Bitmap pixels;
    Texture texture;
    // The rows changed since the last upload, [dirtyTop, dirtyBottom).
    int dirtyTop = 0, dirtyBottom = 0;
  };

  Renderer& _renderer;
  int _pageSize;
  int _padding;
  std::vector<std::unique_ptr<Sheet>> _pages;
};

}  // namespace engine
