/*
 * Decodes one training level from raw bytes by reading its fields strictly in file order. The
 * record carries no field names, so each read starts where the one before it stopped, and adding,
 * dropping or moving a read shifts everything after it. The pair count and the two-number ranges
 * are checked as they are met, and a bad one throws before a record is returned.
 */
#include "progression/training_level_info.hpp"

#include <fmt/format.h>

#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"

namespace stelvane {
namespace {

// A longer array passes, and Parse uses its first two numbers; the check is what makes indexes 0
// and 1 valid there.
std::vector<std::int32_t> ReadRange(ByteReader& reader, const char* what) {
  std::vector<std::int32_t> range = BinaryExtension::ReadIntArray(reader);
  if (range.size() < 2) throw ConfigReadError(fmt::format("the {} holds {} numbers, not two", what, range.size()));
  return range;
}

}  // namespace

TrainingLevelInfo TrainingLevelInfo::Parse(std::span<const std::byte> bytes) {
  ByteReader reader(bytes);
  TrainingLevelInfo info;
  info.PhaseId = BinaryExtension::Read7BitEncodedInt32(reader);
  info.QuorathHp = BinaryExtension::ReadBigNumber(reader);
  info.ProfitPerMin = BinaryExtension::ReadBigNumber(reader);
  const std::int32_t pairs = BinaryExtension::Read7BitEncodedInt32(reader);
  // One pair is two 4-byte floats, so 20 bytes left allow at most 20 / 8 = 2 pairs. This stops a
  // damaged count before the loop starts.
  if (pairs < 0 || static_cast<std::size_t>(pairs) > reader.Remaining() / 8) {
    throw ConfigReadError(fmt::format("the roaming box claims {} pairs", pairs));
  }
  for (std::int32_t i = 0; i < pairs; ++i) {
    const float x = BinaryExtension::ReadFloat(reader);
    const float y = BinaryExtension::ReadFloat(reader);
    info.QuorathMovePos.emplace_back(x, y);
  }
  const auto move = ReadRange(reader, "move interval");
  info.MinQuorathMoveInterval = move[0];
  info.MaxQuorathMoveInterval = move[1];
  info.MinionIds = BinaryExtension::ReadIntArray(reader);
  const auto spawn = ReadRange(reader, "spawn interval");
  info.SpawnIntervalMin = static_cast<float>(spawn[0]);
  info.SpawnIntervalMax = static_cast<float>(spawn[1]);
  const auto perWave = ReadRange(reader, "minions per wave");
  info.MinMinionsPerWave = perWave[0];
  info.MaxMinionsPerWave = perWave[1];
  info.WaveHpPercentage = BinaryExtension::ReadFloat(reader);
  info.DropItems = BinaryExtension::ReadIntArray(reader);
  info.DropItemWeights = BinaryExtension::ReadIntArray(reader);
  return info;
}

}  // namespace stelvane
