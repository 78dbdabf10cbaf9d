#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_type.hpp"

namespace stelvane {

class QuorathInfo;
class StageMedia;

/// One stage as a battle plays it: its number, its boss and its phases in play order. Owned by the stage
/// system and handed out by reference.
class StageInfo {
 public:
  std::int32_t StageId = 0;
  stelvane::StageType StageType = stelvane::StageType::None;
  /// Not owned: the catalogue's row.
  const stelvane::QuorathInfo* QuorathInfo = nullptr;
  std::vector<std::shared_ptr<StagePhaseInfo>> StagePhaseList;

  /// Whether every video the phases name is downloaded: each phase's video and, where set, its next and hit
  /// videos. With no catalogue (`media` null) everything ships with the game and is ready.
  bool IsReady(const StageMedia* media) const;
};

}  // namespace stelvane
