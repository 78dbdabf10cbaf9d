/*
 * Reads whole files into memory and replaces files in one step. A failed open, write or rename is
 * reported as a BakeError with the path the caller asked for, not the temporary one.
 */
#include "bake/file_io.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "bake/bake_error.hpp"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BakeError(path, 0, "cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stands beside its target, so the rename stays within one folder. The thread's
  // hash in the name keeps workers apart.
  const auto temporary =
      fs::path(path).concat(fmt::format(".{}.tmp", std::hash<std::thread::id>{}(std::this_thread::get_id())));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw BakeError(path, 0, "cannot be written");
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    throw BakeError(path, 0, "cannot be written");
  }
}

}  // namespace bake
