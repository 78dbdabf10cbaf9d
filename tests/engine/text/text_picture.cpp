/*
 * Draws laid-out text into a picture held in memory, so that tests can check colours and save the
 * result to look at. Draw copies each quad's coverage from its atlas page and blends the quad's
 * colour over what is already there, so later quads cover earlier ones. At reads the outcome back,
 * and SavePng writes it through At as 8-bit RGB.
 */
#include "text_picture.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine::testing {

TextPicture::TextPicture(int width, int height, glm::vec4 background)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, background) {}

void TextPicture::Draw(const LaidOutText& text, const GlyphAtlas& atlas, glm::vec2 at) {
  for (const TextQuad& quad : text.quads) {
    const AtlasPage& page = atlas.Page(quad.page);
    const int bytes = page.BytesPerPixel();
    const int width = static_cast<int>(quad.size.x);
    const int height = static_cast<int>(quad.size.y);
    for (int y = 0; y < height; ++y) {
      // Samples at the pixel's centre, hence the half: in a quad 4 pixels high, row 0 reads at
      // 0.125 of the height and row 3 at 0.875. The tint below uses the same fraction.
      const float v = quad.uv.y + (quad.uv.w - quad.uv.y) * (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      const glm::vec4 tint = glm::mix(quad.colorTop, quad.colorBottom, (static_cast<float>(y) + 0.5f) / height);
      for (int x = 0; x < width; ++x) {
        const int px = static_cast<int>(at.x + quad.position.x) + x;
        const int py = static_cast<int>(at.y + quad.position.y) + y;
        // Parts of a quad outside the picture are skipped, so text may be drawn partly or wholly
        // off its edges.
        if (px < 0 || py < 0 || px >= _width || py >= _height) continue;
        const float u =
            quad.uv.x + (quad.uv.z - quad.uv.x) * (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
        const int tx = std::clamp(static_cast<int>(u * page.width), 0, page.width - 1);
        const int ty = std::clamp(static_cast<int>(v * page.height), 0, page.height - 1);
        // Coverage is the last byte of an atlas pixel: the alpha of a four-byte pixel, or the
        // single byte of an Alpha8 page, where the offset is 0.
        const std::uint8_t coverage =
            page.pixels[(static_cast<std::size_t>(ty) * page.width + tx) * bytes + (bytes - 1)];
        const float alpha = tint.a * static_cast<float>(coverage) / 255.0f;
        glm::vec4& pixel = _pixels[static_cast<std::size_t>(py) * _width + px];
        // The picture stays opaque. With an alpha of 0.5, a channel of 0.2 under a tint of 1
        // becomes 0.6.
        pixel = glm::vec4(glm::mix(glm::vec3(pixel), glm::vec3(tint), alpha), 1.0f);
      }
    }
  }
}

glm::vec4 TextPicture::At(int x, int y) const { return _pixels.at(static_cast<std::size_t>(y) * _width + x); }

bool TextPicture::SavePng(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Allocated before setjmp, so that an error jumping back does not skip its construction, and the
  // return there still frees it.
  std::vector<png_byte> row(static_cast<std::size_t>(_width) * 3);
  // libpng reports an error in the calls below by jumping back here, where setjmp then returns
  // nonzero. Both the PNG structures and the file are released before giving up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(_width), static_cast<png_uint_32>(_height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      // Alpha is dropped, as the file holds three channels. Clamping comes before scaling because
      // 1.2 would give 306, which does not fit a byte; 0.5 gives 127.5 and rounds to 128.
      const glm::vec4 pixel = At(x, y);
      for (int c = 0; c < 3; ++c)
        row[x * 3 + c] = static_cast<png_byte>(std::lround(std::clamp(pixel[c], 0.0f, 1.0f) * 255));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return true;
}

}  // namespace engine::testing
