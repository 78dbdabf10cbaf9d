/*
 * Static calls that take the neighbouring service as a pointer that may be null, and choose
 * between the service and a fallback at each call; no state is kept.
 */
#include "progression/economy_neighbours.hpp"

#include "battle/stage/stage_system.hpp"
#include "engine/core/log.hpp"
#include "framework/save/save_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

int EconomyNeighbours::NormalStageId(StageSystem* stages, const SaveSystem& save) {
  if (stages) return stages->GetNormalStageId();
  return save.LoadInt("stage_current_1");
}

void EconomyNeighbours::UnlockMagic(MagicSystem* magic, int magicId, engine::Log& log) {
  if (magic) {
    magic->UnlockMagic(magicId);
    return;
  }
  // The unlock is neither queued nor retried, and the caller gets no result, so this log line is
  // the only trace of it.
  log.Error("The spell {} cannot be unlocked: the spell service is not running", magicId);
}

void EconomyNeighbours::ReportGemGet(AnalysisSystem* analysis, int scene, double amount) {
  if (analysis) analysis->OnGemGet(scene, amount);
}

void EconomyNeighbours::ReportEvent(AnalysisSystem* analysis, std::string_view name, std::string_view parameter,
                                    int value) {
  // The parameter name becomes the key of a one-entry JSON object: "level" with 3 is sent as
  // {"level":3}.
  if (analysis) analysis->OnEvent(name, nlohmann::json{{std::string(parameter), value}});
}

}  // namespace stelvane
