#pragma once

#include <string_view>

namespace engine {
class Log;
}

namespace stelvane {

class AnalysisSystem;
class MagicSystem;
class SaveSystem;
class StageSystem;

/// The few calls the economy makes into the stage, spell and analytics services, gathered in one place. Each
/// works with its service absent (not bound, as in a test of the economy alone): the stage number is then read
/// from the saved progress, exactly as the stage service reads it, a spell unlock is refused with an error line,
/// and an analytics report is dropped.
class EconomyNeighbours {
 public:
  /// The current normal stage number, from 1 (0 before the stages have started).
  static int NormalStageId(StageSystem* stages, const SaveSystem& save);
  static void UnlockMagic(MagicSystem* magic, int magicId, engine::Log& log);
  /// The gem-gain report with the code of the place the gems came from.
  static void ReportGemGet(AnalysisSystem* analysis, int scene, double amount);
  /// An analytics event with one whole-number parameter.
  static void ReportEvent(AnalysisSystem* analysis, std::string_view name, std::string_view parameter, int value);
};

}  // namespace stelvane
