#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "framework/config/byte_reader.hpp"

namespace engine {
class AssetCatalogue;
class AssetRequest;
class Handle;
}  // namespace engine

namespace stelvane {

/// The record loop that every packed table shares. A table is records one after another, each a varint
/// length and that many bytes of fields; the row parser sees one record alone and may read fewer fields
/// than it holds, since the loop always goes on at the record's declared end.
class ConfigTable {
 public:
  using RowParser = std::function<void(ByteReader& record)>;

  /// Parses every record; throws ConfigReadError at the first broken one, leaving the rows before it parsed.
  static void ReadRecords(std::span<const std::byte> bytes, const RowParser& parser);

  /// Loads the table's bytes by address and runs the record loop in the load's completion, then calls
  /// `completion`. A table that fails to load or to parse throws inside the load's completion (the
  /// catalogue logs it), and `completion` is not called.
  static engine::AssetRequest Load(engine::AssetCatalogue& catalogue, std::string_view address,
                                   const engine::Handle& owner, RowParser parser, std::function<void()> completion);
};

}  // namespace stelvane
