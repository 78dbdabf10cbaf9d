/*
 * Checks the binary config format from single fields up to whole tables. Fields are read through a
 * ByteReader that moves forward over borrowed bytes, and a table is a run of records, each led by
 * its length as a varint. Malformed input is expected to end in a ConfigReadError and not in a
 * partial value.
 */
#include "framework/config/config_table.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table_writer.hpp"

namespace stelvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The span borrows the vector's memory, so the bytes have to outlive any reader made from it.
std::span<const std::byte> View(const Bytes& bytes) { return std::as_bytes(std::span(bytes)); }

TEST(BinaryExtensionTest, ReadsVarints) {
  // Each byte carries seven bits, lowest group first, and its top bit says that another byte
  // follows. For 0xAC 0x02 that is 44 + (2 << 7) = 300. Negative numbers use their 32-bit pattern,
  // so -1 takes five bytes: four with seven bits each and a last one with the remaining four,
  // 0x0F.
  const std::pair<Bytes, std::int32_t> cases[] = {
      {{0x00}, 0},
      {{0x7F}, 127},
      {{0x80, 0x01}, 128},
      {{0xAC, 0x02}, 300},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 2147483647},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
      {{0x80, 0x80, 0x80, 0x80, 0x08}, -2147483647 - 1},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1},  // a fifth byte's high value bits are dropped
      {{0x81, 0x00}, 1},                     // an over-long form of a small number still reads
  };
  for (const auto& [bytes, value] : cases) {
    ByteReader reader(View(bytes));
    EXPECT_EQ(BinaryExtension::Read7BitEncodedInt32(reader), value);
    // Reaching the end shows that the read took the whole varint, including the over-long form,
    // where stopping early would leave the next field misaligned.
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(BinaryExtensionTest, RefusesBrokenVarints) {
  // Five groups already cover 32 bits, so a fifth byte that still asks for another is an error
  // whatever follows it.
  const Bytes tooLong = {0x80, 0x80, 0x80, 0x80, 0x80};
  ByteReader reader(View(tooLong));
  try {
    BinaryExtension::Read7BitEncodedInt32(reader);
    ADD_FAILURE() << "a sixth byte was accepted";
  } catch (const ConfigReadError& error) {
    EXPECT_STREQ(error.what(), "7 bit encoded int is invalid.");
  }
  // Here the input ends while a byte is still due: at once for the empty one, after a set
  // continuation bit for the others.
  for (const Bytes& truncated : {Bytes{}, Bytes{0x80}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
    ByteReader cut(View(truncated));
    EXPECT_THROW(BinaryExtension::Read7BitEncodedInt32(cut), ConfigReadError);
  }
  // Ten groups of seven bits cover 64 bits, so the limit for the long form is a tenth byte that
  // asks for more.
  const Bytes tooLong64(10, 0x80);
  ByteReader reader64(View(tooLong64));
  EXPECT_THROW(BinaryExtension::Read7BitEncodedInt64(reader64), ConfigReadError);
}

TEST(BinaryExtensionTest, WrittenFieldsReadBack) {
  ConfigRecordWriter record;
  const std::vector<std::int32_t> ids = {3, -1, 300};
  const std::vector<std::string> names = {"a", ""};
  // Fields carry no names or types, so the reads below must follow this order exactly. The Int(2)
  // is there to be read back as a bool.
  record.Int(-5).Long(-9'000'000'000).Bool(true).Int(2).Float(1.25f).String("Héllo").IntArray(ids).IntArray({});
  record.BigNumber("1.5K").StringArray(names);
  ByteReader reader(View(record.Bytes()));
  EXPECT_EQ(BinaryExtension::Read7BitEncodedInt32(reader), -5);
  EXPECT_EQ(BinaryExtension::Read7BitEncodedInt64(reader), -9'000'000'000);
  EXPECT_TRUE(BinaryExtension::ReadBool(reader));
  EXPECT_FALSE(BinaryExtension::ReadBool(reader));  // only 1 is true
  EXPECT_EQ(BinaryExtension::ReadFloat(reader), 1.25f);
  EXPECT_EQ(BinaryExtension::ReadString(reader), "Héllo");
  EXPECT_EQ(BinaryExtension::ReadIntArray(reader), ids);
  EXPECT_TRUE(BinaryExtension::ReadIntArray(reader).empty());
  // The suffix is applied on reading: "1.5K" gives 1.5 * 1000.
  EXPECT_EQ(BinaryExtension::ReadBigNumber(reader), 1500.0);
  EXPECT_EQ(BinaryExtension::ReadStringArray(reader), names);
  EXPECT_TRUE(reader.AtEnd());

  Bytes negativeOne;
  BinaryExtension::Write7BitEncodedInt32(negativeOne, -1);
  EXPECT_EQ(negativeOne, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

TEST(BinaryExtensionTest, FieldsCannotRunPastTheirRecord) {
  // Each case promises more than it holds: a text of five bytes with two present, a float with
  // three of its four bytes, an array of three with one element. The negative and huge counts must
  // be refused as well.
  const std::pair<Bytes, std::function<void(ByteReader&)>> cases[] = {
      {{0x05, 'a', 'b'}, [](ByteReader& r) { BinaryExtension::ReadString(r); }},
      {{0x01, 0x02, 0x03}, [](ByteReader& r) { BinaryExtension::ReadFloat(r); }},
      {{0x03, 0x01}, [](ByteReader& r) { BinaryExtension::ReadIntArray(r); }},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, [](ByteReader& r) { BinaryExtension::ReadIntArray(r); }},  // count -1
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, [](ByteReader& r) { BinaryExtension::ReadIntArray(r); }},  // huge count
      {{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, [](ByteReader& r) { BinaryExtension::ReadString(r); }},    // length -2
  };
  for (const auto& [bytes, read] : cases) {
    ByteReader reader(View(bytes));
    EXPECT_THROW(read(reader), ConfigReadError);
  }
}

struct Row {
  std::int32_t id = 0;
  std::string name;
};

// Reads an id and a name from each record and leaves any further fields unread. ReadRecords moves
// on by the declared length, so the callback need not consume the whole record.
std::vector<Row> ReadRows(const Bytes& table) {
  std::vector<Row> rows;
  ConfigTable::ReadRecords(View(table), [&](ByteReader& record) {
    Row row;
    row.id = BinaryExtension::Read7BitEncodedInt32(record);
    row.name = BinaryExtension::ReadString(record);
    rows.push_back(row);
  });
  return rows;
}

TEST(ConfigTableTest, RecordsAreReadOneAfterAnother) {
  ConfigTableWriter table;
  table.Add(ConfigRecordWriter().Int(1).String("one"));
  // A record longer than what its parser reads: the next one still starts at its declared end.
  table.Add(ConfigRecordWriter().Int(2).String("two").Int(99).String("ignored"));
  table.Add(ConfigRecordWriter().Int(3).String("three"));
  const std::vector<Row> rows = ReadRows(table.Bytes());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_EQ(rows[1].name, "two");
  EXPECT_EQ(rows[2].name, "three");
  // An empty table is valid and has no records.
  EXPECT_TRUE(ReadRows({}).empty());
}

TEST(ConfigTableTest, ABrokenRecordStopsTheLoopWithTheRowsBeforeItRead) {
  ConfigTableWriter good;
  good.Add(ConfigRecordWriter().Int(1).String("one"));
  const Bytes& prefix = good.Bytes();
  // A record of length zero is framed correctly, but the callback's first read finds no byte for
  // the id.
  const Bytes emptyRecord = {0x00};
  const Bytes shortRecord = {0x04, 0x02, 0x03, 'a'};       // the text runs past the record
  const Bytes pastTheEnd = {0x09, 0x02, 0x00};             // the record runs past the table
  const Bytes badLength = {0x80, 0x80, 0x80, 0x80, 0x80};  // the record length is not a varint
  for (const Bytes& broken : {emptyRecord, shortRecord, pastTheEnd, badLength}) {
    // Each broken record follows one good record, so a single row at the end shows that rows read
    // before the error are kept.
    Bytes table = prefix;
    table.insert(table.end(), broken.begin(), broken.end());
    std::vector<Row> rows;
    EXPECT_THROW(ConfigTable::ReadRecords(View(table),
                                          [&](ByteReader& record) {
                                            // A braced list is evaluated from left to right, which
                                            // guarantees that the id is read before the name.
                                            Row row{BinaryExtension::Read7BitEncodedInt32(record),
                                                    BinaryExtension::ReadString(record)};
                                            rows.push_back(row);
                                          }),
                 ConfigReadError);
    EXPECT_EQ(rows.size(), 1u);
  }
}

}  // namespace
}  // namespace stelvane
