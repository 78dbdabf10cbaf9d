#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace stelvane {

/// One picture of a boss in the codex, with the video that goes with it and, once won, its hit video.
struct QuorathCodexAssetInfo {
  std::int32_t ImageId = 0;
  std::int32_t VideoId = 0;
  /// Bought for saving to the gallery.
  bool HasBought = false;
  /// 0 when the picture has no hit video.
  std::int32_t HitVideoId = 0;
};

/// A boss's pictures in the codex, in the order they were won.
struct QuorathCodexInfo {
  std::int32_t QuorathId = 0;
  std::vector<std::shared_ptr<QuorathCodexAssetInfo>> AssetInfos;
};

}  // namespace stelvane
