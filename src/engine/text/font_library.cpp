/*
 * Starts FreeType, its stroker and the line breaker, and shuts the FreeType objects down with the
 * last holder of the handles.
 */
#include "engine/text/font_library.hpp"

#include <linebreak.h>

#include <stdexcept>

#include "engine/text/detail/font_handles.hpp"

namespace engine {

// The stroker belongs to the library, so it goes first. Null checks cover a constructor that threw
// halfway.
FontLibraryHandles::~FontLibraryHandles() {
  if (stroker) FT_Stroker_Done(stroker);
  if (library) FT_Done_FreeType(library);
}

FontLibrary::FontLibrary() : _handles(std::make_shared<FontLibraryHandles>()) {
  if (FT_Init_FreeType(&_handles->library) != 0) throw std::runtime_error("FreeType could not be initialised");
  if (FT_Stroker_New(_handles->library, &_handles->stroker) != 0) {
    throw std::runtime_error("FreeType's stroker could not be created");
  }
  // Builds the line breaker's lookup index; doing it again is harmless.
  init_linebreak();
}

FontLibrary::~FontLibrary() = default;

}  // namespace engine
