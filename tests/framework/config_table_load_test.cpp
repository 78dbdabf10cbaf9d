/*
 * Checks loading a config table by address through the asset catalogue. Load starts the request,
 * runs frames until the catalogue settles and returns the ids gathered by the record callback. A
 * good load shows in the completed flag, a failed one in the last log line.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_table.hpp"
#include "framework/config/config_table_writer.hpp"

namespace stelvane {
namespace {

class ConfigTableLoadTest : public CatalogueFixture {
 protected:
  std::vector<std::int32_t> Load(const std::string& address, bool& completed) {
    std::vector<std::int32_t> ids;
    // Both callbacks capture locals by reference, so the frames have to run before this function
    // returns.
    ConfigTable::Load(
        *catalogue, address, owner.GetHandle(),
        [&](ByteReader& record) { ids.push_back(BinaryExtension::Read7BitEncodedInt32(record)); },
        [&] { completed = true; });
    Settle();
    return ids;
  }
  engine::Lifetime owner{slots};
};

TEST_F(ConfigTableLoadTest, LoadsByAddressAndCompletesAfterTheLastRecord) {
  ConfigTableWriter table;
  table.Add(ConfigRecordWriter().Int(1)).Add(ConfigRecordWriter().Int(2));
  AddAsset("GlobalConfig", table.Text());
  AddAsset("Empty", "");
  bool completed = false;
  EXPECT_EQ(Load("GlobalConfig", completed), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(completed);
  // The callback can only set the flag, so it is cleared before the second load.
  completed = false;
  EXPECT_TRUE(Load("Empty", completed).empty());
  EXPECT_TRUE(completed);
}

TEST_F(ConfigTableLoadTest, ABrokenOrMissingTableIsLoggedAndNeverCompletes) {
  ConfigTableWriter table;
  table.Add(ConfigRecordWriter().Int(1));
  // The extra bytes declare a record of five bytes with one byte left, so the first record is
  // sound and the second runs past the table.
  AddAsset("Broken", table.Text() + std::string("\x05\x01", 2));
  for (const char* address : {"Broken", "Missing"}) {
    bool completed = false;
    Load(address, completed);
    EXPECT_FALSE(completed) << address;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
    EXPECT_NE(lines.back().text.find(address), std::string::npos) << lines.back().text;
  }
}

}  // namespace
}  // namespace stelvane
