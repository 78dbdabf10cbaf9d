/*
 * Packs pictures with their borders into square pages and keeps a copy of each page in memory.
 * `Add` writes to that copy and widens the page's band of changed rows; `Upload` sends the band to
 * the texture and clears it. Drawing a new region therefore needs an `Upload` after its `Add`.
 */
#include "engine/render/atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/renderer.hpp"

namespace engine {

Atlas::Atlas(Renderer& renderer, int pageSize, int padding)
    : _renderer(renderer), _pageSize(std::max(pageSize, 1)), _padding(std::max(padding, 0)) {}

AtlasRegion Atlas::Add(const Bitmap& picture) {
  const int width = picture.Width() + 2 * _padding, height = picture.Height() + 2 * _padding;
  if (picture.Empty() || width > _pageSize || height > _pageSize)
    throw std::invalid_argument(fmt::format("A {}x{} picture does not go into {}x{} atlas pages", picture.Width(),
                                            picture.Height(), _pageSize, _pageSize));
  std::optional<RectI> place;
  int index = 0;
  // Tries the oldest page first. The loop steps once more after a hit, so a place found on page 1
  // leaves `index` at 2, which the decrement below corrects.
  for (; index < PageCount() && !place; ++index) place = _pages[index]->packer.Insert(width, height);
  if (place) {
    --index;
  } else {
    _pages.push_back(std::make_unique<Sheet>(_pageSize));
    _pages.back()->texture = _renderer.CreateTexture(_pages.back()->pixels);
    index = PageCount() - 1;
    // The size check at the top has ruled out pictures that exceed an empty page.
    place = _pages.back()->packer.Insert(width, height);
  }
  Sheet& page = *_pages[index];
  const int left = place->x + _padding, top = place->y + _padding;
  page.pixels.Blit(picture, left, top);
  // The border repeats the picture's outermost pixels, corners included.
  for (int y = place->y; y < place->y + height; ++y)
    for (int x = place->x; x < place->x + width; ++x)
      if (x < left || y < top || x >= left + picture.Width() || y >= top + picture.Height())
        page.pixels.Set(
            x, y,
            picture.At(std::clamp(x - left, 0, picture.Width() - 1), std::clamp(y - top, 0, picture.Height() - 1)));
  // Equal ends mean nothing is waiting. Otherwise one band spans both changes: rows 0-10 and
  // 500-520 become 0-520, including the untouched rows between.
  if (page.dirtyTop == page.dirtyBottom) {
    page.dirtyTop = place->y;
    page.dirtyBottom = place->y + height;
  } else {
    page.dirtyTop = std::min(page.dirtyTop, place->y);
    page.dirtyBottom = std::max(page.dirtyBottom, place->y + height);
  }
  const float size = static_cast<float>(_pageSize);
  // The region leaves out the border: a 64 pixel wide picture on a 2048 page gets a `uv` width of
  // 0.03125.
  return {index,
          {left, top, picture.Width(), picture.Height()},
          {static_cast<float>(left) / size, static_cast<float>(top) / size, static_cast<float>(picture.Width()) / size,
           static_cast<float>(picture.Height()) / size}};
}

void Atlas::Upload() {
  for (auto& page : _pages) {
    if (page->dirtyTop == page->dirtyBottom) continue;
    // Whole rows, so the changed band is one contiguous run of the page's pixels.
    const int rows = page->dirtyBottom - page->dirtyTop;
    const std::size_t pitch = static_cast<std::size_t>(page->pixels.Pitch());
    page->texture.UpdateRgba({0, page->dirtyTop, _pageSize, rows},
                             {page->pixels.Data() + pitch * page->dirtyTop, pitch * rows}, page->pixels.Pitch());
    // Emptying the band makes the next `Upload` skip this page until something is added to it.
    page->dirtyTop = page->dirtyBottom = 0;
  }
}

}  // namespace engine
