/*
 * Turns the bytes of a stage file or a training level into phase objects in one pass from front to
 * back. The order of the reads is the format itself: a read that is added, dropped or moved shifts
 * every field after it. Parse and ParseTrainingLevel each read their own head and share ReadWaves
 * for the middle part, while the small helpers check counts and ranges as they are read. A fault
 * leaves as an exception, so a caller never gets a half-filled stage.
 */
#include "battle/stage/stage_file.hpp"

#include <fmt/format.h>

#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace stelvane {

namespace {

// The fewest bytes one phase can take: eight varints, the hit points' text, the roaming box's count and two
// points, three two-number ranges, the minion list, the wave float, then two lists, two texts and two lists.
constexpr std::size_t kLeastPhaseBytes = 8 + 1 + (1 + 16) + 3 * 3 + 1 + 4 + 6;

// Refuses a count that the rest of the file cannot hold, before a loop runs on it. Dividing the
// bytes left, rather than multiplying the count, cannot overflow: with 100 bytes left and 46 bytes
// for the smallest phase, 2 phases pass and 3 are refused.
std::int32_t Count(ByteReader& reader, std::size_t bytesEach, const char* what) {
  const std::int32_t count = BinaryExtension::Read7BitEncodedInt32(reader);
  if (count < 0) throw ConfigReadError(fmt::format("a negative count {} of {}", count, what));
  if (static_cast<std::size_t>(count) > reader.Remaining() / bytesEach) {
    throw ConfigReadError(fmt::format("{} {} need more than the {} bytes left", count, what, reader.Remaining()));
  }
  return count;
}

// Returns at least two numbers with the first not above the second, so callers may index 0 and 1
// freely. Equal ends pass, as in 3 to 3, while 5 to 2 is refused. Numbers after the second are
// read but not checked.
std::vector<std::int32_t> Pair(ByteReader& reader, const char* what) {
  auto values = BinaryExtension::ReadIntArray(reader);
  if (values.size() < 2) throw ConfigReadError(fmt::format("{} holds {} numbers, not two", what, values.size()));
  if (values[0] > values[1])
    throw ConfigReadError(fmt::format("{} runs from {} down to {}", what, values[0], values[1]));
  return values;
}

double Amount(ByteReader& reader) { return BigNumberUtils::ParseNumber(BinaryExtension::ReadString(reader)); }

// The fields that a normal phase and a training level share, from the roaming box to the drops.
void ReadWaves(ByteReader& reader, StagePhaseInfo& phase) {
  // A point is two four-byte floats, hence 8 bytes each.
  const std::int32_t points = Count(reader, 8, "roaming points");
  for (std::int32_t i = 0; i < points; ++i) {
    const float x = BinaryExtension::ReadFloat(reader);
    const float y = BinaryExtension::ReadFloat(reader);
    phase.QuorathMovePos.emplace_back(x, y);
  }
  // The battle reads the box's corner and its size.
  if (phase.QuorathMovePos.size() < 2) throw ConfigReadError("the roaming box needs a corner and a size");
  const auto move = Pair(reader, "the move interval");
  phase.MinQuorathMoveInterval = move[0];
  phase.MaxQuorathMoveInterval = move[1];
  phase.MinionIds = BinaryExtension::ReadIntArray(reader);
  const auto spawn = Pair(reader, "the spawn interval");
  phase.SpawnIntervalMin = static_cast<float>(spawn[0]);
  phase.SpawnIntervalMax = static_cast<float>(spawn[1]);
  const auto perWave = Pair(reader, "the minions per wave");
  phase.MinMinionsPerWave = perWave[0];
  phase.MaxMinionsPerWave = perWave[1];
  phase.WaveHpPercentage = BinaryExtension::ReadFloat(reader);
  phase.DropItems = BinaryExtension::ReadIntArray(reader);
  phase.DropItemWeights = BinaryExtension::ReadIntArray(reader);
  // The two lists are matched by position, so they must be equally long. Two empty lists pass.
  if (phase.DropItems.size() != phase.DropItemWeights.size()) {
    throw ConfigReadError(
        fmt::format("{} drops with {} weights", phase.DropItems.size(), phase.DropItemWeights.size()));
  }
}

// An optional picture or video: 0 stands for none.
std::optional<std::int32_t> OptionalId(ByteReader& reader) {
  const std::int32_t id = BinaryExtension::Read7BitEncodedInt32(reader);
  return id == 0 ? std::nullopt : std::optional(id);
}

}  // namespace

StageFile::Stage StageFile::Parse(std::span<const std::byte> bytes) {
  ByteReader reader(bytes);
  Stage stage;
  const std::int32_t count = Count(reader, kLeastPhaseBytes, "phases");
  // The boss id comes from the first phase, so a stage without one would have no boss.
  if (count == 0) throw ConfigReadError("the stage has no phases");
  for (std::int32_t i = 1; i <= count; ++i) {
    // Caught for each phase so that the message gains its position, as in "phase 2 of 5: the hit
    // points are not above 0".
    try {
      auto phase = std::make_shared<NormalStagePhaseInfo>();
      phase->PhaseId = i;
      // Read only to step over it; `PhaseId` comes from the position, so gaps or repeats in the
      // file's numbering have no effect.
      BinaryExtension::Read7BitEncodedInt32(reader);  // the writer's own number
      const std::int32_t type = BinaryExtension::Read7BitEncodedInt32(reader);
      if (type < 1 || type > 3) throw ConfigReadError(fmt::format("the phase type {} is not 1, 2 or 3", type));
      phase->PhaseType = static_cast<StagePhaseType>(type);
      const std::int32_t quorathId = BinaryExtension::Read7BitEncodedInt32(reader);
      // Later phases carry an id too, which has to be read to stay in step but is not kept.
      if (i == 1) stage.QuorathId = quorathId;
      // The main picture and video are stored even when the id is 0, unlike the optional ones, so
      // both always hold a value after parsing.
      phase->QuorathImage = BinaryExtension::Read7BitEncodedInt32(reader);
      phase->QuorathNextImage = OptionalId(reader);
      phase->QuorathVideo = BinaryExtension::Read7BitEncodedInt32(reader);
      phase->QuorathNextVideo = OptionalId(reader);
      phase->HitVideo = OptionalId(reader);
      phase->QuorathHp = Amount(reader);
      // Written as a negation so that a NaN is refused too; `<= 0` would let it through.
      if (!(phase->QuorathHp > 0)) throw ConfigReadError("the hit points are not above 0");
      ReadWaves(reader, *phase);
      phase->RewardGold = Amount(reader);
      phase->RewardGem = Amount(reader);
      phase->QuorathStartDialog = BinaryExtension::ReadIntArray(reader);
      phase->QuorathEndDialog = BinaryExtension::ReadIntArray(reader);
      phase->IsLast = i == count;
      stage.Phases.push_back(std::move(phase));
    } catch (const ConfigReadError& error) {
      throw ConfigReadError(fmt::format("phase {} of {}: {}", i, count, error.what()));
    }
  }
  return stage;
}

// There is no phase count here: the first number is the level, kept as `PhaseId`. Pictures, videos
// and dialogs are not part of this format and stay unset.
std::shared_ptr<TrainingStagePhaseInfo> StageFile::ParseTrainingLevel(std::span<const std::byte> bytes) {
  ByteReader reader(bytes);
  auto level = std::make_shared<TrainingStagePhaseInfo>();
  level->PhaseType = StagePhaseType::None;
  level->PhaseId = BinaryExtension::Read7BitEncodedInt32(reader);
  level->QuorathHp = Amount(reader);
  if (!(level->QuorathHp > 0)) throw ConfigReadError("the hit points are not above 0");
  level->ProfitPerMin = Amount(reader);
  ReadWaves(reader, *level);
  level->IsLast = true;
  return level;
}

}  // namespace stelvane
