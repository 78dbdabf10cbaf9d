#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "battle/stage/stage_phase_info.hpp"

namespace stelvane {

class ByteReader;

/// The reader of a stage file and of a training level file. Both use the packed tables' encodings but no
/// record lengths: a stage file is a phase count and the phases back to back; a training level is one
/// phase. Every count is checked against the bytes left and every value the battle would trip over is
/// refused, each with a ConfigReadError that says what and where.
class StageFile {
 public:
  struct Stage {
    /// The first phase's Quorath id, which picks the stage's boss.
    std::int32_t QuorathId = 0;
    /// Ids as the file gives them (0 stands for no next picture, next video or hit video); `PhaseId` and
    /// `IsLast` set.
    std::vector<std::shared_ptr<NormalStagePhaseInfo>> Phases;
  };

  static Stage Parse(std::span<const std::byte> bytes);
  static std::shared_ptr<TrainingStagePhaseInfo> ParseTrainingLevel(std::span<const std::byte> bytes);
};

}  // namespace stelvane
