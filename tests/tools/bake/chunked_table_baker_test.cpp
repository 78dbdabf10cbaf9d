/*
 * Bakes small YAML row descriptions into a series of packed tables and reads them back with the
 * game's own table reader, so writer and reader are checked against each other. A ChunkedSource
 * puts the text on disk for the baker, and Ids reduces a packed table to its leading numbers for
 * comparison.
 */
#include "bake/chunked_table_baker.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "bake/bake_error.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_table.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;

class ChunkedSource {
 public:
  explicit ChunkedSource(const std::string& text) {
    // The counter keeps apart two sources alive in one test, and the process id keeps apart test
    // programs running side by side.
    _folder = fs::temp_directory_path() / fmt::format("chunked-baker-{}-{}", ::getpid(), _count++);
    fs::create_directories(_folder);
    _path = _folder / "Levels.chunks.yaml";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // bake opens it.
    std::ofstream(_path) << text;
  }
  ~ChunkedSource() { fs::remove_all(_folder); }
  const fs::path& Path() const { return _path; }

 private:
  static inline int _count = 0;
  fs::path _folder;
  fs::path _path;
};

/// The first field of every record of a packed table.
std::vector<std::int32_t> Ids(const std::string& table) {
  std::vector<std::int32_t> ids;
  // Only the leading varint of a record is decoded; the cost after it is left unread.
  stelvane::ConfigTable::ReadRecords(
      std::span(reinterpret_cast<const std::byte*>(table.data()), table.size()),
      [&](stelvane::ByteReader& record) { ids.push_back(stelvane::BinaryExtension::Read7BitEncodedInt32(record)); });
  return ids;
}

TEST(ChunkedTableBaker, CutsTheRowsIntoTablesOfAHundredInOrder) {
  const ChunkedSource source(R"y(fields:
  - {name: level, type: varint, min: 1}
  - {name: cost, type: big}
rows:
  - curve: {from: 1, to: 250}
    level: level
    cost: "10 * level"
)y");
  const auto chunks = ChunkedTableBaker::Bake(source.Path());
  ASSERT_EQ(chunks.size(), 3u);
  for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
    const auto ids = Ids(chunks[chunk]);
    // 250 rows give 100, 100 and 50; the last table runs from 201 to 250.
    ASSERT_EQ(ids.size(), chunk < 2 ? 100u : 50u) << chunk;
    EXPECT_EQ(ids.front(), static_cast<int>(chunk * 100 + 1));
    EXPECT_EQ(ids.back(), static_cast<int>(chunk * 100 + ids.size()));
  }
}

TEST(ChunkedTableBaker, RefusesWhatATableRefusesAndAnEmptySeries) {
  const ChunkedSource repeated(R"y(fields:
  - {name: level, type: varint}
rows:
  - [1]
  - [1]
)y");
  EXPECT_THROW(ChunkedTableBaker::Bake(repeated.Path()), BakeErrors);
  const ChunkedSource empty("fields:\n  - {name: level, type: varint}\nrows: []\n");
  try {
    ChunkedTableBaker::Bake(empty.Path());
    ADD_FAILURE() << "an empty series was baked";
  } catch (const BakeError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("at least one row"));
  }
}

}  // namespace
}  // namespace bake
