#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/baker.hpp"

namespace bake {

/// Packs every `<Name>.table.yaml` into the designer-tuned table the game loads at the address `<Name>`,
/// whatever folder the source sits in. A source names its columns once and then lists its rows:
///
///     fields:
///       - {name: id, type: varint}
///       - {name: background, type: string}
///       - {name: hitSounds, type: ints}
///     rows:
///       - [1, Backgrounds/meadow, [11, 12]]
///       - {id: 2, background: Backgrounds/cave, hitSounds: []}
///
/// Each row becomes one record: its length, then its fields in column order. The id column (the first one
/// when it holds whole numbers, or the one named by `id:`; `id: false` for none) must not repeat.
///
/// `rules:` holds what a row must satisfy beyond its columns' own limits, for readers that look across
/// columns: `{when: {style: [2, 3]}, then: {product: {min: 1}, kinds: {items: 3}}}` (a row whose `style` is
/// one of those values must have a `product` of at least 1 and exactly three `kinds`; `then` takes `min`,
/// `max`, `items` and `minItems`), and `{sameLength: [kinds, counts]}` (two lists that go side by side). A
/// column with `ref: <Table>` names rows of that table by their id (0 for none), which must exist.
///
/// `chunk: 100` cuts a long table into assets of that many rows, `<Name>_0`, `<Name>_1` and on: row n
/// (from 1) goes to chunk (n - 1) / 100, as a spell's level table is loaded a hundred levels at a time.
class TableBaker : public Baker {
 public:
  std::string_view Name() const override { return "table"; }
  void Plan(BakePlan& plan) override;
  /// Every `ref` of every table names a row of its table.
  void Check(BakePlan& plan) override;

  static constexpr std::string_view kSuffix = ".table.yaml";
  /// The packed bytes of the source at `path`; throws BakeErrors with every fault it finds.
  static std::string Bake(const std::filesystem::path& path);
  /// Each record, framed with its length, in row order; throws BakeErrors.
  static std::vector<std::string> Records(const std::filesystem::path& path);
  /// The rows per asset, or 0 when the table is not cut.
  static std::size_t ChunkSize(const std::filesystem::path& path);
  /// The assets of a cut table, chunk 0 first (one, empty, for a table with no rows).
  static std::vector<std::string> BakeChunks(const std::filesystem::path& path);
  /// The faults of `path`'s references into the tables of `tables` (by address); throws BakeErrors.
  static void CheckReferences(const std::filesystem::path& path,
                              const std::map<std::string, std::filesystem::path>& tables);

 private:
  std::map<std::string, std::filesystem::path> _tables;
};

}  // namespace bake
