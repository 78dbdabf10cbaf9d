/*
 * Walks a packed table as a run of records, each a varint length and that many bytes, and hands
 * every record to a row parser. Load does this walk when the catalogue delivers the bytes, and
 * adds the table's address to a format error.
 */
#include "framework/config/config_table.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/assets/asset_catalogue.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"

namespace stelvane {

void ConfigTable::ReadRecords(std::span<const std::byte> bytes, const RowParser& parser) {
  ByteReader reader(bytes);
  while (!reader.AtEnd()) {
    const std::int32_t length = BinaryExtension::Read7BitEncodedInt32(reader);
    if (length < 0) throw ConfigReadError(fmt::format("a record of negative length {}", length));
    // Moves the outer reader past the whole record before the parser runs, so fields the parser
    // leaves unread do not shift the next record.
    ByteReader record = reader.Slice(static_cast<std::size_t>(length));
    parser(record);
  }
}

engine::AssetRequest ConfigTable::Load(engine::AssetCatalogue& catalogue, std::string_view address,
                                       const engine::Handle& owner, RowParser parser,
                                       std::function<void()> completion) {
  return catalogue.LoadBytes(
      address, owner,
      [address = std::string(address), parser = std::move(parser),
       completion = std::move(completion)](const engine::Loaded<engine::AssetBytes>& loaded) {
        if (!loaded) throw ConfigReadError(fmt::format("the table {} did not load: {}", address, loaded.error));
        try {
          ReadRecords(loaded.asset->Data(), parser);
        } catch (const ConfigReadError& error) {
          // Rows before the broken one have already gone through the parser by now, and the
          // completion is not called.
          throw ConfigReadError(fmt::format("the table {} is broken: {}", address, error.what()));
        }
        if (completion) completion();
      });
}

}  // namespace stelvane
