/*
 * Builds a temporary content folder for each test and offers helpers to fill it, make a catalogue
 * on it and run that catalogue's frames. AddLocal and AddRemote write the file and record its size
 * and digest in the manifest, so the two agree unless a test changes the file afterwards. Options
 * points a catalogue at these folders, and Pump calls Update until a condition holds.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/assets/sha256.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"

namespace engine {

/// A throw-away baked content folder (local/, remote/, manifest.json), a cache folder and an override
/// folder, plus an owner and a log that remembers its lines.
class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-assets-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    _root = mkdtemp(pattern.data());
    content = _root / "content";
    cache = _root / "cache";
    overrides = _root / "override";
    std::filesystem::create_directories(content / "local");
    std::filesystem::create_directories(content / "remote");
    log.SetEnabled(false);
    // The tests rely on the listener being called although the log is disabled just above.
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) logLines.emplace_back(line);
    });
    WriteManifest();
  }
  ~ContentFixture() override {
    std::error_code code;
    // Taking an error code keeps a failed removal from throwing, which in a destructor would end
    // the test program.
    std::filesystem::remove_all(_root, code);
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when the function returns. Binary mode leaves line endings alone.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string Sha(const std::string& bytes) {
    return Sha256::OfHex({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
  }

  void AddLocal(const std::string& address, const std::string& bytes) {
    WriteFile(content / "local" / address, bytes);
    _manifest["assets"][address] = {{"size", bytes.size()}, {"sha256", Sha(bytes)}, {"remote", false}};
    WriteManifest();
  }
  void AddRemote(const std::string& address, const std::string& bytes) {
    WriteFile(content / "remote" / address, bytes);
    _manifest["assets"][address] = {{"size", bytes.size()}, {"sha256", Sha(bytes)}, {"remote", true}};
    WriteManifest();
  }

  AssetCatalogueOptions Options() const {
    AssetCatalogueOptions options;
    options.contentDir = content;
    options.cacheDir = cache;
    // Short enough to keep the tests that wait for a stall quick.
    options.stallTimeout = std::chrono::milliseconds(300);
    return options;
  }
  std::unique_ptr<AssetCatalogue> Make(const AssetCatalogueOptions& options) {
    return std::make_unique<AssetCatalogue>(options, log);
  }
  std::unique_ptr<AssetCatalogue> Make() { return Make(Options()); }

  /// Runs frames until `done` holds; false after `limit` of real time.
  static bool Pump(AssetCatalogue& catalogue, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first Update, so one that already holds runs no frame.
    // The short sleep leaves time for work going on outside this thread.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      catalogue.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  /// True when the cache holds neither the asset nor any half-written file.
  bool CacheLacks(const std::string& address) const {
    std::error_code code;
    if (std::filesystem::exists(cache / address, code)) return false;
    const auto partials = cache / ".partial";
    // A partial folder that was not created counts as empty.
    return !std::filesystem::exists(partials, code) || std::filesystem::is_empty(partials, code);
  }

  std::filesystem::path content, cache, overrides;
  Log log;
  std::vector<std::string> logLines;
  SlotTable slots;
  // Built from slots, so it has to be declared after it; it is also destroyed before it.
  Lifetime owner{slots};

 private:
  void WriteManifest() { WriteFile(content / "manifest.json", _manifest.dump()); }

  std::filesystem::path _root;
  // Starts as an object with an empty asset list, so the manifest written by the constructor is
  // already valid.
  nlohmann::json _manifest = {{"assets", nlohmann::json::object()}};
};

}  // namespace engine
