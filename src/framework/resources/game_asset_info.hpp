#pragma once

#include <cstdint>
#include <string>

namespace stelvane {

/// What the downloadable pictures and videos of the outside-service catalogues share: how much is left to
/// fetch and how far the download has come. Each kind of entry says where its asset lives.
class GameAssetInfo {
 public:
  virtual ~GameAssetInfo() = default;

  virtual std::string GetAssetPath() const { return {}; }
  virtual std::string GetAssetName() const { return {}; }

  /// Bytes still to download when the download began.
  std::int32_t TotalSize = 0;
  std::int32_t LoadedSize = 0;
  /// From 0 to 1.
  float Progress = 0.0f;
};

}  // namespace stelvane
