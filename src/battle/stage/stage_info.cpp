/*
 * Tells whether a stage's videos are all downloaded, stopping at the first that is not.
 */
#include "battle/stage/stage_info.hpp"

#include "battle/stage/stage_media.hpp"

namespace stelvane {

bool StageInfo::IsReady(const StageMedia* media) const {
  if (!media) return true;
  const auto loaded = [media](const std::optional<std::int32_t>& id) { return !id || media->IsVideoLoaded(*id); };
  for (const auto& phase : StagePhaseList) {
    // A phase without a main video is never ready, while an unset next or hit video counts as
    // loaded.
    if (!phase->QuorathVideo || !loaded(phase->QuorathVideo)) return false;
    if (!loaded(phase->QuorathNextVideo) || !loaded(phase->HitVideo)) return false;
  }
  return true;
}

}  // namespace stelvane
