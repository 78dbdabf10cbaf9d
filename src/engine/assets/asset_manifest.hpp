#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the content bake says about one address.
struct ManifestEntry {
  std::uint64_t size = 0;
  std::string sha256;  // 64 lowercase hexadecimal digits
  bool remote = false;
};

/// The bake's list of every asset address with its size, SHA-256 and side (shipped or downloaded), as
/// `{"assets": {"UI/x.png": {"size": 12, "sha256": "…", "remote": true}}}`. Downloads are checked against it.
class AssetManifest {
 public:
  /// Entries that do not make sense are left out and described in `problems`, so one bad line does not
  /// take the whole catalogue down.
  static AssetManifest Parse(std::string_view json, std::vector<std::string>& problems);
  /// A missing file is an empty manifest and one problem.
  static AssetManifest Load(const std::filesystem::path& path, std::vector<std::string>& problems);

  const ManifestEntry* Find(std::string_view address) const;
  std::size_t Count() const { return _entries.size(); }

 private:
  std::map<std::string, ManifestEntry, std::less<>> _entries;
};

}  // namespace engine
