#pragma once

#include <memory>

namespace engine {

struct FontLibraryHandles;

/// The rasterizer and shaper state that every font of one game shares. Fonts and faces keep what they need of
/// it alive, so it may be destroyed before them.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::shared_ptr<FontLibraryHandles>& Handles() const { return _handles; }

 private:
  std::shared_ptr<FontLibraryHandles> _handles;
};

}  // namespace engine
