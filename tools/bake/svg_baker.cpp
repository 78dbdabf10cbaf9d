/*
 * Turns SVG pictures into PNG bytes with librsvg and cairo. Plan claims the sources and gives each
 * output a make function, which reads the picture, merges in the shared file if there is one and
 * passes the result to Render. Render parses, settles the size, draws and encodes, and reports a
 * failure at these steps as a BakeError naming the picture.
 */
#include "bake/svg_baker.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <cmath>
#include <memory>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/file_io.hpp"
#include "bake/shared_svg.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Beyond this a picture is surely a mistake in its size, and would only exhaust memory.
constexpr int kLargestSide = 8192;

// Ties GLib objects to unique_ptr, so that the throws in Render still release them.
template <typename T>
struct GObjectUnref {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref<T>>;

struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes ownership of the error: the text is copied out before the error is freed, so the caller
// must not use it again. Null gives a general message.
std::string TakeMessage(GError* error) {
  std::string message = error && error->message ? error->message : "cannot be rendered";
  if (error) g_error_free(error);
  return message;
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::pair<int, int> OwnSize(RsvgHandle* handle, const fs::path& path) {
  double width = 0;
  double height = 0;
  // When the size cannot be resolved to pixels, the viewBox gives it, one unit to a pixel.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength w;
    RsvgLength h;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (!hasViewBox) throw BakeError(path, 0, "has neither a size in pixels nor a viewBox");
    width = viewBox.width;
    height = viewBox.height;
  }
  // Rounds up so that a fraction of a pixel is not cut off: a width of 10.2 becomes 11.
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

}  // namespace

std::string SvgBaker::Render(const std::string& xml, const fs::path& path, std::optional<std::pair<int, int>> size) {
  // Gives the parser the picture's location, against which relative references are resolved, since
  // the text itself comes from memory.
  GPtr<GFile> base(g_file_new_for_path(path.c_str()));
  // The stream reads `xml` in place without copying or freeing it, so the string must live as long
  // as the stream.
  GPtr<GInputStream> stream(g_memory_input_stream_new_from_data(xml.data(), static_cast<gssize>(xml.size()), nullptr));
  GError* error = nullptr;
  GPtr<RsvgHandle> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!handle) throw BakeError(path, 0, TakeMessage(error));
  // Must come before OwnSize, which depends on it for physical units: at 96 dots an inch, a width
  // of 1in is 96 pixels.
  rsvg_handle_set_dpi(handle.get(), 96);

  const auto [width, height] = size ? *size : OwnSize(handle.get(), path);
  // Tested before the surface is created, so an oversized picture costs no pixel memory. The limit
  // holds for a size passed in as well as for the picture's own.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    throw BakeError(path, 0,
                    "renders at " + std::to_string(width) + "x" + std::to_string(height) +
                        " pixels; each side must be 1 to " + std::to_string(kLargestSide));
  }
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    throw BakeError(path, 0, TakeMessage(error));
  }
  // Completes pending drawing before the pixels are read for the PNG.
  cairo_surface_flush(surface.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    throw BakeError(path, 0, "cannot be written as PNG");
  }
  return png;
}

void SvgBaker::Plan(BakePlan& plan) {
  // libxml2 must be set up once before threads parse with it.
  xmlInitParser();
  const SourceFile* shared = plan.Tree().Find("_shared.svg");
  const fs::path sharedPath = shared ? shared->path : fs::path();
  for (const auto* file : plan.Unclaimed()) {
    if (!file->relative.ends_with(".svg")) continue;
    plan.Claim(*file);
    // Swaps the four characters of the suffix and keeps the folders: icons/a.svg goes to
    // icons/a.png.
    Output output{.address = file->relative.substr(0, file->relative.size() - 4) + ".png",
                  .origin = file->path,
                  .inputs = {file->path},
                  .recipe = "svg 1",
                  .make = {}};
    // The make function reads the shared file too, so it is listed among the inputs of each
    // picture.
    if (shared) output.inputs.push_back(sharedPath);
    // Captures copies of the paths, so the function does not depend on `file` or `shared` when it
    // is called. An empty shared path means that there is nothing to merge.
    output.make = [path = file->path, sharedPath] {
      const auto merged =
          MergeSharedSvg(ReadFile(path), path, sharedPath.empty() ? std::string() : ReadFile(sharedPath), sharedPath);
      return Render(merged.xml, path, merged.size);
    };
    plan.Add(std::move(output));
  }
}

}  // namespace bake
