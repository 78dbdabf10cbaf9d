/*
 * Gives a test an asset catalogue that reads from a scratch content folder. A test writes assets
 * with AddAsset, starts its loads, then calls Settle, which pumps Update until the catalogue has
 * nothing pending. The folder and log come from the base fixture, so they are built before the
 * catalogue and outlive it.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/asset_catalogue.hpp"
#include "framework_fixture.hpp"

namespace stelvane {

/// The framework fixture with an asset catalogue over a scratch content folder.
class CatalogueFixture : public FrameworkFixture {
 protected:
  CatalogueFixture() {
    std::filesystem::create_directories(Content() / "local");
    // The temporary stream closes at the end of the statement, so the manifest is on disk before
    // the catalogue is constructed.
    std::ofstream(Content() / "manifest.json") << R"({"assets":{}})";
    engine::AssetCatalogueOptions options;
    options.contentDir = Content();
    options.cacheDir = folder.Path() / "cache";
    catalogue = std::make_unique<engine::AssetCatalogue>(options, log);
    container.BindInstance(catalogue.get());
  }

  std::filesystem::path Content() const { return folder.Path() / "content"; }

  void AddAsset(const std::string& address, const std::string& bytes) {
    const auto path = Content() / "local" / address;
    // An address may contain slashes: "ui/icon" needs the folder "ui" before the file can be
    // opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  /// Runs catalogue frames until nothing is pending (or a few seconds pass).
  void Settle() {
    // Running out of time is not reported here, so callers have to check their own results.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      catalogue->Update();
      if (catalogue->PendingCount() == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
  }

  std::unique_ptr<engine::AssetCatalogue> catalogue;
};

}  // namespace stelvane
