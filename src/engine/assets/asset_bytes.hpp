#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The raw bytes of one loaded asset, unchanged for as long as anyone holds them. Files that nobody rewrites
/// (shipped content, finished downloads) are mapped, so a large video costs address space rather than memory;
/// files that a developer may edit while the game runs are read into memory instead.
class AssetBytes {
 public:
  AssetBytes(const AssetBytes&) = delete;
  AssetBytes& operator=(const AssetBytes&) = delete;
  ~AssetBytes();

  /// Maps the file read-only. Null with `error` set when it cannot be opened or mapped.
  static std::shared_ptr<const AssetBytes> Map(const std::filesystem::path& path, std::string& error);
  /// Reads the whole file into memory. Null with `error` set when it cannot be read.
  static std::shared_ptr<const AssetBytes> Read(const std::filesystem::path& path, std::string& error);
  static std::shared_ptr<const AssetBytes> FromText(std::string_view text);

  std::span<const std::byte> Data() const { return {_data, _size}; }
  std::string_view Text() const { return {reinterpret_cast<const char*>(_data), _size}; }
  std::size_t Size() const { return _size; }

 private:
  AssetBytes() = default;

  const std::byte* _data = nullptr;
  std::size_t _size = 0;
  void* _mapping = nullptr;
  std::vector<std::byte> _owned;
};

}  // namespace engine
