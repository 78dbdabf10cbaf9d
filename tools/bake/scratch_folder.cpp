/*
 * Creates a uniquely named temporary folder and deletes it with the object.
 */
#include "bake/scratch_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace bake {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-bake-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // The error code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(_path, error);
}

}  // namespace bake
