#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// The whole file; throws BakeError when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes through a temporary file and a rename, so a reader never sees half an asset.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
