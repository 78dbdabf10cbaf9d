#include "progression/economy_neighbours.hpp"

#include "engine/core/log.hpp"
#include "framework/save/save_system.hpp"

#if __has_include("battle/stage/stage_system.hpp")
#include "battle/stage/stage_system.hpp"
#define STELVANE_HAS_STAGE_SYSTEM 1
#endif
#if __has_include("spells/magic_system.hpp")
#include "spells/magic_system.hpp"
#define STELVANE_HAS_MAGIC_SYSTEM 1
#endif
#if __has_include("services/analysis_system.hpp")
#include "services/analysis_system.hpp"
#define STELVANE_HAS_ANALYSIS_SYSTEM 1
#endif

namespace stelvane {

int EconomyNeighbours::NormalStageId(StageSystem* stages, const SaveSystem& save) {
#ifdef STELVANE_HAS_STAGE_SYSTEM
  if (stages) return stages->GetNormalStageId();
#else
  (void)stages;
#endif
  return save.LoadInt("stage_current_1");
}

void EconomyNeighbours::UnlockMagic(MagicSystem* magic, int magicId, engine::Log& log) {
#ifdef STELVANE_HAS_MAGIC_SYSTEM
  if (magic) {
    magic->UnlockMagic(magicId);
    return;
  }
#else
  (void)magic;
#endif
  log.Error("The spell {} cannot be unlocked: the spell service is not running", magicId);
}

void EconomyNeighbours::ReportGemGet(AnalysisSystem* analysis, int scene, double amount) {
#ifdef STELVANE_HAS_ANALYSIS_SYSTEM
  if (analysis) analysis->OnGemGet(scene, amount);
#else
  (void)analysis, (void)scene, (void)amount;
#endif
}

void EconomyNeighbours::ReportEvent(AnalysisSystem* analysis, std::string_view name, std::string_view parameter,
                                    int value) {
#ifdef STELVANE_HAS_ANALYSIS_SYSTEM
  if (analysis) analysis->OnEvent(name, parameter, value);
#else
  (void)analysis, (void)name, (void)parameter, (void)value;
#endif
}

}  // namespace stelvane
