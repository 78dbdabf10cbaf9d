#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/baker.hpp"

namespace bake {

/// Packs every `<Name>.chunks.yaml`, a table source like any other, as a series of tables of 100 rows each,
/// the game's level chunk: rows 1 to 100 at the address `<Name>_0`, rows 101 to 200 at `<Name>_1`, and so
/// on. A long regular series, such as a spell's thousand levels, is written once as a curve and still
/// loaded a chunk at a time.
class ChunkedTableBaker : public Baker {
 public:
  std::string_view Name() const override { return "chunks"; }
  void Plan(BakePlan& plan) override;

  static constexpr std::string_view kSuffix = ".chunks.yaml";
  /// The packed bytes of each chunk of the source at `path`, in order; throws as a table source does, and
  /// for a source without rows.
  static std::vector<std::string> Bake(const std::filesystem::path& path);
};

}  // namespace bake
