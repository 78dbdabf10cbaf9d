/*
 * Turns the JSON text of an asset manifest into a map from address to size, digest and remote
 * flag. Load reads a file and hands its text to Parse, which checks each entry in turn and drops
 * the bad ones with a message in `problems`. Find then answers from the finished map.
 */
#include "engine/assets/asset_manifest.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/assets/asset_address.hpp"

namespace engine {

namespace {
bool IsSha256Hex(const std::string& text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}
}  // namespace

AssetManifest AssetManifest::Parse(std::string_view json, std::vector<std::string>& problems) {
  AssetManifest manifest;
  // With exceptions off, broken JSON comes back as a discarded value, so bad input becomes a
  // problem and an empty manifest.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problems.push_back("the asset manifest is not a JSON object");
    return manifest;
  }
  const auto assets = root.find("assets");
  if (assets == root.end() || !assets->is_object()) {
    problems.push_back("the asset manifest has no \"assets\" object");
    return manifest;
  }
  for (const auto& [address, value] : assets->items()) {
    if (const auto reason = CheckAssetAddress(address); !reason.empty()) {
      problems.push_back("manifest entry \"" + address + "\": " + reason);
      continue;
    }
    // The value is const, so a key must be known to exist before [] reads it; the order of these
    // tests ensures that. A size of -1 or 12.5 is not an unsigned number and is refused.
    if (!value.is_object() || !value.contains("size") || !value["size"].is_number_unsigned() ||
        !value.contains("sha256") || !value["sha256"].is_string()) {
      problems.push_back("manifest entry \"" + address + "\" needs a size and a sha256");
      continue;
    }
    ManifestEntry entry;
    entry.size = value["size"].get<std::uint64_t>();
    entry.sha256 = value["sha256"].get<std::string>();
    // Upper-case digits are accepted but stored in lower case, the form Sha256 produces, so
    // digests can be compared as plain text.
    for (char& c : entry.sha256) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!IsSha256Hex(entry.sha256)) {
      problems.push_back("manifest entry \"" + address + "\" has a malformed sha256");
      continue;
    }
    if (const auto remote = value.find("remote"); remote != value.end()) {
      if (!remote->is_boolean()) {
        problems.push_back("manifest entry \"" + address + "\": remote must be true or false");
        continue;
      }
      entry.remote = remote->get<bool>();
    }
    manifest._entries.insert_or_assign(address, std::move(entry));
  }
  return manifest;
}

AssetManifest AssetManifest::Load(const std::filesystem::path& path, std::vector<std::string>& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.push_back("no asset manifest at " + path.string());
    return {};
  }
  std::ostringstream text;
  // An empty file leaves the text empty, which Parse reports as not being a JSON object.
  text << in.rdbuf();
  return Parse(text.str(), problems);
}

// The pointer leads into the map, so it is good only as long as the manifest lives.
const ManifestEntry* AssetManifest::Find(std::string_view address) const {
  const auto it = _entries.find(address);
  return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace engine
