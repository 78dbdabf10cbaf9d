/*
 * Splits a packed table into runs of whole records and plans one output per run. Planning bakes
 * the table once just to learn the number of chunks, and each output bakes it again and keeps its
 * own chunk.
 */
#include "bake/chunked_table_baker.hpp"

#include <fmt/format.h>

#include <cstdint>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/table_baker.hpp"
#include "framework/constants/constant.hpp"

namespace bake {

namespace fs = std::filesystem;

std::vector<std::string> ChunkedTableBaker::Bake(const fs::path& path) {
  const std::string table = TableBaker::Bake(path);
  constexpr std::size_t kRows = stelvane::Constant::MagicLevelChunkSize;
  std::vector<std::string> chunks;
  std::size_t at = 0;
  for (std::size_t row = 0; at < table.size(); ++row) {
    // Each record is its length as a varint and then that many bytes, as the table baker wrote it.
    const std::size_t start = at;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = static_cast<std::uint8_t>(table.at(at++));
      // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
      length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    at += length;
    if (row % kRows == 0) chunks.emplace_back();
    // Copies the length prefix along with the record, so each chunk reads as a table by itself.
    chunks.back().append(table, start, at - start);
  }
  if (chunks.empty()) throw BakeError(path, 0, "a chunked table needs at least one row");
  return chunks;
}

void ChunkedTableBaker::Plan(BakePlan& plan) {
  for (const auto* file : plan.Unclaimed()) {
    const auto name = file->path.filename().string();
    if (!name.ends_with(kSuffix) || name.size() == kSuffix.size()) continue;
    // Claimed before baking, so a faulty source is not picked up by a later baker.
    plan.Claim(*file);
    const auto path = file->path;
    std::size_t count = 0;
    try {
      count = Bake(path).size();
    } catch (const BakeError& error) {
      plan.Fail(error);
      continue;
    } catch (const BakeErrors& errors) {
      plan.Fail(errors);
      continue;
    }
    const auto stem = name.substr(0, name.size() - kSuffix.size());
    for (std::size_t chunk = 0; chunk < count; ++chunk) {
      // The recipe is part of the output's fingerprint, so changing its text rebuilds every chunk.
      plan.Add({.address = fmt::format("{}_{}", stem, chunk),
                .origin = path,
                .inputs = {path},
                .recipe = "chunks 1",
                .make = [path, chunk] { return Bake(path).at(chunk); }});
    }
  }
}

}  // namespace bake
