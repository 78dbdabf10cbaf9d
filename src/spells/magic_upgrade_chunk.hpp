#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace stelvane {

class MagicUpgradeInfo;

/// The held level rows of one chunk of one spell: chunk c holds levels 100c + 1 to 100c + 100, in table
/// order.
struct MagicUpgradeChunk {
  std::int32_t ChunkId = 0;
  std::vector<std::shared_ptr<MagicUpgradeInfo>> UpgradeInfos;
};

}  // namespace stelvane
