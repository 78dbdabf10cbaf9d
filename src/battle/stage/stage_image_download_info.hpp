#pragma once

#include <cstdint>
#include <vector>

namespace stelvane {

/// The pictures of one stage whose download the stage system started, kept under the first phase's
/// picture until that download ends.
struct StageImageDownloadInfo {
  std::int32_t QuorathId = 0;
  std::vector<std::int32_t> ImageIds;
};

}  // namespace stelvane
