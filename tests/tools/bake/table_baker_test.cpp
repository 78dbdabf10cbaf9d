/*
 * Checks the table baker by writing small YAML tables to temporary folders, baking them, and
 * comparing the bytes, the rows read back through the game's own readers, or the text of the
 * refusal. TableSource carries the table tests: its constructor writes the file, Bake and Errors
 * run the baker on it, and its destructor removes the folder. Refusals are matched on parts of
 * their messages, mostly with the line of the table they point to. Two tests take the declaration
 * of a shipped table and put rows of their own under it; two others check curve expressions and
 * packed big numbers without a table.
 */
#include "bake/table_baker.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "bake/bake_error.hpp"
#include "bake/curve_expression.hpp"
#include "bake/packed_field.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_table.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using Bytes = std::vector<std::uint8_t>;

// Owns its folder: the file is there only while the object lives, so a path taken from Path() must
// not be used after that.
class TableSource {
 public:
  explicit TableSource(const std::string& text, const std::string& name = "Sample.table.yaml") {
    // The process id keeps test programs that run side by side apart, and the counter does the
    // same for sources alive together in one test, such as a table and the table it refers to.
    _folder = fs::temp_directory_path() / fmt::format("table-baker-{}-{}", ::getpid(), _count++);
    fs::create_directories(_folder);
    _path = _folder / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // bake can read the full text at once.
    std::ofstream(_path) << text;
  }
  ~TableSource() { fs::remove_all(_folder); }
  const fs::path& Path() const { return _path; }

  // Lets the baker's exceptions through, so a table that was meant to bake fails its test with the
  // error. The copy into unsigned bytes lets values above 127, such as 0xAC, compare equal to the
  // expected ones.
  Bytes Bake() const {
    const auto text = TableBaker::Bake(_path);
    return Bytes(text.begin(), text.end());
  }
  // Every message of a refused bake.
  std::vector<std::string> Errors() const {
    // Both kinds of refusal become a list: BakeErrors brings its messages, a BakeError its single
    // text. An empty list means that the table baked; other exceptions pass through and fail the
    // test.
    try {
      TableBaker::Bake(_path);
    } catch (const BakeErrors& errors) {
      return errors.Messages();
    } catch (const BakeError& error) {
      return {error.what()};
    }
    return {};
  }
  // Returns a text even when nothing was refused, so that a test can compare with "(it baked)" and
  // a failure prints what happened.
  std::string FirstError() const {
    const auto errors = Errors();
    return errors.empty() ? "(it baked)" : errors.front();
  }

 private:
  // Goes up and is never reset, so a folder name is not used twice in one process.
  static inline int _count = 0;
  fs::path _folder;
  fs::path _path;
};

TEST(TableBaker, WritesEachEncodingAsTheReadersExpect) {
  // The first row is a list, which fills the fields in the order of their declaration; the second
  // names them. 300 is 2 * 128 + 44, so its low seven bits with the top bit set are 0xAC and 0x02
  // follows. -1 is not folded to a small number: its 32 bits are cut into sevens as they stand,
  // which takes five bytes and leaves four set bits, 0x0F, for the last.
  const TableSource source(R"y(fields:
  - {name: id, type: varint}
  - {name: delta, type: signed}
  - {name: on, type: bool}
  - {name: name, type: string}
  - {name: scale, type: float}
  - {name: ids, type: ints}
  - {name: tags, type: strings}
  - {name: cost, type: big}
  - {name: box, type: points}
rows:
  - [300, -1, true, "Ab", 1.5, [1, 128], [x], 1.5K, [[0.5, 2]]]
  - {id: 7, delta: 0, on: false, name: "", scale: 0, ids: [], tags: [], cost: 0, box: []}
)y");
  // Written out by hand from the encodings: lengths, little-endian varints, UTF-8 texts, IEEE reals.
  const Bytes expected = {// record 1: 2 + 5 + 1 + 3 + 4 + 4 + 3 + 5 + 9 = 36 bytes
                          36, 0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 'A', 'b', 0x00, 0x00, 0xC0, 0x3F, 2, 1,
                          0x80, 0x01, 1, 1, 'x', 4, '1', '.', '5', 'K', 1, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00,
                          0x40,
                          // record 2
                          13, 7, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0, 0, 1, '0', 0};
  // The second record adds up to 1 + 1 + 1 + 1 + 4 + 1 + 1 + 2 + 1 = 13 bytes. An empty text or
  // list is just its zero count, while a big amount of 0 is still a text, '0' after its length of
  // 1.
  EXPECT_EQ(source.Bake(), expected);
}

TEST(TableBaker, TheGamesRecordLoopReadsWhatItWrites) {
  const TableSource source(R"y(fields:
  - {name: id, type: varint}
  - {name: background, type: string}
  - {name: sounds, type: ints}
rows:
  - [2, Reef, [201, 202]]
  - {id: 39, background: Aurora, sounds: []}
)y");
  // Kept in a variable because the reader gets a view of these bytes, not a copy.
  const auto bytes = source.Bake();
  std::vector<std::tuple<int, std::string, std::vector<std::int32_t>>> rows;
  stelvane::ConfigTable::ReadRecords(std::as_bytes(std::span(bytes)), [&](stelvane::ByteReader& record) {
    // A record holds neither names nor types, so the reads must follow the order of the declared
    // fields.
    const int id = stelvane::BinaryExtension::Read7BitEncodedInt32(record);
    // Read before the call below: a read moves the record on, and C++ leaves the order in which
    // arguments are evaluated open, so two reads in one argument list could swap.
    auto name = stelvane::BinaryExtension::ReadString(record);
    rows.emplace_back(id, std::move(name), stelvane::BinaryExtension::ReadIntArray(record));
    // Nothing may be left over; a field of another width than the reader takes would show here
    // even if the values looked right.
    EXPECT_TRUE(record.AtEnd());
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::make_tuple(2, std::string("Reef"), std::vector<std::int32_t>{201, 202}));
  EXPECT_EQ(rows[1], std::make_tuple(39, std::string("Aurora"), std::vector<std::int32_t>{}));
}

TEST(TableBaker, CurvesMakeOneRowPerLevel) {
  // Under `curve` the values are formulas worked out once for each level from 1 to 200, and in a
  // text field `{level}` is filled in. The plain row for level 0 comes first, so a row's index
  // equals its level.
  const TableSource source(R"y(fields:
  - {name: level, type: varint}
  - {name: cost, type: big}
  - {name: damage, type: float}
  - {name: icon, type: string}
  - {name: pair, type: ints}
rows:
  - {level: 0, cost: 5, damage: 1, icon: none, pair: [0, 0]}
  - curve: {from: 1, to: 200}
    level: level
    cost: "100 * 1.07^(level-1)"
    damage: "10 + 0.5 * level"
    icon: "icon_{level}"
    pair: [level, "max(level, 50)"]
)y");
  const auto bytes = source.Bake();
  struct Row {
    int level;
    double cost;
    float damage;
    std::string icon;
    std::vector<std::int32_t> pair;
  };
  std::vector<Row> rows;
  stelvane::ConfigTable::ReadRecords(std::as_bytes(std::span(bytes)), [&](stelvane::ByteReader& record) {
    Row row;
    row.level = stelvane::BinaryExtension::Read7BitEncodedInt32(record);
    row.cost = stelvane::BinaryExtension::ReadBigNumber(record);
    row.damage = stelvane::BinaryExtension::ReadFloat(record);
    row.icon = stelvane::BinaryExtension::ReadString(record);
    row.pair = stelvane::BinaryExtension::ReadIntArray(record);
    rows.push_back(std::move(row));
  });
  // One plain row and 200 from the curve.
  ASSERT_EQ(rows.size(), 201u);
  EXPECT_EQ(rows[0].icon, "none");
  // The first and last level catch a range that is off by one. Levels 2 and 60 lie on either side
  // of the 50 in the pair's formula: level 2 gives [2, 50] and level 60 gives [60, 60].
  for (const int level : {1, 2, 60, 200}) {
    const Row& row = rows[static_cast<std::size_t>(level)];
    EXPECT_EQ(row.level, level);
    const double cost = 100 * std::pow(1.07, level - 1);
    // Four decimals of the suffixed mantissa keep the amount to a few parts in a million.
    EXPECT_NEAR(row.cost, cost, cost * 1e-5) << level;
    EXPECT_FLOAT_EQ(row.damage, 10 + 0.5f * static_cast<float>(level));
    EXPECT_EQ(row.icon, fmt::format("icon_{}", level));
    EXPECT_EQ(row.pair, (std::vector<std::int32_t>{level, std::max(level, 50)}));
  }
}

TEST(TableBaker, RefusesWhatItsReaderCannotTakeAtTheFileAndLine) {
  const std::string header = R"y(fields:
  - {name: id, type: varint}
  - {name: hp, type: big, min: 1}
  - {name: range, type: ints, minItems: 2}
rows:
)y";
  struct Case {
    std::string rows;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"  - [1, 10, [1, 2]]\n  - [1, 20, [1, 2]]\n", 7, "id 1 repeats the row at line 6"},
      {"  - {id: 1, range: [1, 2]}\n", 6, "field 'hp' is missing"},
      {"  - {id: 1, hp: 10, range: [1, 2], speed: 3}\n", 6, "no field 'speed'"},
      {"  - [one, 10, [1, 2]]\n", 6, "field 'id': 'one' is not a whole number"},
      {"  - [-3, 10, [1, 2]]\n", 6, "field 'id': -3 is not a whole number from 0"},
      {"  - [1.5, 10, [1, 2]]\n", 6, "field 'id': 1.5 is not a whole number"},
      {"  - [1, 10Q, [1, 2]]\n", 6, "field 'hp': '10Q' is not a large amount"},
      {"  - [1, 0, [1, 2]]\n", 6, "field 'hp': 0 is below the least allowed, 1"},
      {"  - [1, 10, [1]]\n", 6, "field 'range': has 1 element, and its reader needs at least 2"},
      {"  - [1, 10, 3]\n", 6, "field 'range': expects a list"},
      {"  - [1, 10]\n", 6, "a row of 2 values, and the table has 3 fields"},
      {"  - {curve: {from: 1, to: 3}, id: level, hp: \"10 / (level - 1)\", range: [1, 2]}\n", 6,
       "is not a finite number here (at level 1)"},
      {"  - {curve: {from: 1, to: 3}, id: level, hp: \"2 * lvl\", range: [1, 2]}\n", 6, "no variable 'lvl'"},
      {"  - {curve: {from: 1, to: 3}, id: 4, hp: 5, range: [1, 2]}\n", 6, "id 4 repeats the row at line 6"},
      {"  - {curve: {from: 5, to: 3}, id: level, hp: 5, range: [1, 2]}\n", 6, "curve: 'to' is below 'from'"},
  };
  for (const auto& c : cases) {
    const TableSource source(header + c.rows);
    const auto errors = source.Errors();
    // Stops the whole test when a case bakes, since front() of an empty list would be undefined.
    ASSERT_FALSE(errors.empty()) << c.rows;
    // Path, line and the closing colon are matched as one piece, so a right message at the wrong
    // line fails.
    EXPECT_THAT(errors.front(), HasSubstr(fmt::format("{}:{}: ", source.Path().string(), c.line))) << c.rows;
    EXPECT_THAT(errors.front(), HasSubstr(c.message)) << c.rows;
  }
}

TEST(TableBaker, RefusesAWholeNumberThatIsNotAMultipleItsReaderNeeds) {
  const std::string header =
      "fields:\n  - {name: level, type: varint}\n  - {name: slots, type: varint, multipleOf: 2}\nrows:\n";
  // 2 * ceil(level / 3) runs from 2 at level 2 to 6 at level 9 and stays even. The temporary
  // source lives to the end of the statement, so its file is still there while Errors() bakes it.
  EXPECT_TRUE(
      TableSource(header + "  - [1, 4]\n  - {curve: {from: 2, to: 9}, level: level, slots: \"2 * ceil(level / 3)\"}\n")
          .Errors()
          .empty());
  const TableSource odd(header +
                        "  - [1, 4]\n  - {curve: {from: 2, to: 9}, level: level, slots: \"2 + floor(level / 5)\"}\n");
  ASSERT_FALSE(odd.Errors().empty());
  EXPECT_THAT(odd.FirstError(), HasSubstr(":6: "));
  EXPECT_THAT(odd.FirstError(), HasSubstr("field 'slots': 3 is not a multiple of 2"));
  // The table has no rows, so the refusal comes from the declaration itself.
  EXPECT_THAT(TableSource("fields:\n  - {name: slots, type: varint, multipleOf: 0}\nrows: []\n").FirstError(),
              HasSubstr(":2: multipleOf must be 1 or more"));
}

TEST(TableBaker, RefusesMalformedDeclarationsAndReportsEveryRowFault) {
  // These faults lie in the declaration, so they must be found even though `rows` is empty or
  // absent.
  EXPECT_THAT(TableSource("fields:\n  - {name: id, type: integer}\nrows: []\n").FirstError(),
              HasSubstr(":2: no field type 'integer'"));
  EXPECT_THAT(
      TableSource("fields:\n  - {name: id, type: varint}\n  - {name: id, type: string}\nrows: []\n").FirstError(),
      HasSubstr(":3: field 'id' is named twice"));
  EXPECT_THAT(TableSource("fields:\n  - {name: id, type: varint}\n").FirstError(), HasSubstr("needs 'rows'"));
  EXPECT_THAT(TableSource("fields: [{name: id, type: varint}]\nrows: []\nextra: 1\n").FirstError(),
              HasSubstr(":3: a table has no setting 'extra'"));
  // The first and third rows are bad and the middle one is good. Two messages show that the baker
  // goes on past a bad row and does not count the good one.
  const TableSource twoFaults("fields: [{name: id, type: varint}]\nrows:\n  - [x]\n  - [2]\n  - [y]\n");
  EXPECT_EQ(twoFaults.Errors().size(), 2u);
  // `id: false` allows repeats; the id column may also be named.
  EXPECT_TRUE(TableSource("id: false\nfields: [{name: n, type: varint}]\nrows: [[1], [1]]\n").Errors().empty());
  // The numbers 1 and 2 differ, so the refusal can only come from the named column `key`, which
  // holds `a` twice.
  EXPECT_THAT(TableSource("id: key\nfields: [{name: n, type: varint}, {name: key, type: string}]\n"
                          "rows: [[1, a], [2, a]]\n")
                  .FirstError(),
              HasSubstr(":3: key"));
}

TEST(TableBaker, UniqueFieldsRefuseARepeatedValueInAnyRow) {
  // Two products under one store id or one name would charge for one and grant the other.
  const std::string header = R"y(fields:
  - {name: id, type: varint}
  - {name: storeId, type: string, unique: true}
  - {name: name, type: string, unique: true}
rows:
)y";
  // A null error marks rows that must bake. In the last case the repeat is two rows further on, so
  // comparing a row with its neighbour alone would miss it.
  const struct {
    const char* rows;
    const char* error;
  } cases[] = {
      {"  - [1, gems.a, A]\n  - [2, gems.b, B]\n", nullptr},
      {"  - [1, gems.a, A]\n  - [2, gems.a, B]\n", ":7: storeId 'gems.a' repeats the row at line 6"},
      {"  - [1, gems.a, A]\n  - [2, gems.b, B]\n  - [3, gems.c, A]\n", ":8: name 'A' repeats the row at line 6"},
  };
  for (const auto& c : cases) {
    const auto errors = TableSource(header + c.rows).Errors();
    if (!c.error) {
      EXPECT_TRUE(errors.empty()) << c.rows;
      continue;
    }
    // The repeat is reported once, at the later row, and not again at the earlier one.
    ASSERT_EQ(errors.size(), 1u) << c.rows;
    EXPECT_THAT(errors.front(), HasSubstr(c.error));
  }
}

TEST(TableBaker, TheShippedGemExchangeRefusesARateOfNothing) {
  // The exchange takes the gems and pays the rate times their number: a rate of 0 would take them for nothing.
  std::ifstream file(fs::path(CONTENT_SOURCE) / "Configs" / "GoldStageConfig.table.yaml");
  ASSERT_TRUE(file);
  // The empty braces make the iterator that marks the end of the file.
  std::string text{std::istreambuf_iterator<char>(file), {}};
  // Keeps the shipped text up to the first `rows:`, so the test follows the limits the game ships
  // with and not a copy of them. That word must not appear earlier in the file, or the declaration
  // would be cut short.
  const std::string declaration = text.substr(0, text.find("rows:"));
  const auto withRate = [&](const std::string& rate) {
    return TableSource(declaration + "rows:\n  - {id: 1, goldPerGem: \"" + rate +
                           "\", task1Gold: 300, task2Gold: 600, task3Gems: 10}\n",
                       "GoldStageConfig.table.yaml")
        .FirstError();
  };
  // Shows that the other values of the row are acceptable, so the refusals below come from the
  // rate alone.
  EXPECT_EQ(withRate("50"), "(it baked)");
  // The 0.5 shows that being above zero is not enough: the least rate allowed is higher than a
  // half.
  for (const char* rate : {"0", "0.5"}) EXPECT_THAT(withRate(rate), HasSubstr("below the least allowed")) << rate;
}

TEST(TableBaker, CutsALongTableIntoChunksOfRows) {
  // One curve makes 250 rows from one line, so the cut has to count baked rows and not rows of the
  // YAML list. Chunks of 100 give levels 1 to 100, 101 to 200 and a shorter last one, 201 to 250.
  const TableSource source(R"y(chunk: 100
fields: [{name: level, type: varint}, {name: cost, type: big}]
rows:
  - {curve: {from: 1, to: 250}, level: level, cost: "level * 10"}
)y");
  const auto chunks = TableBaker::BakeChunks(source.Path());
  ASSERT_EQ(chunks.size(), 3u);
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    std::vector<int> levels;
    // Each chunk is read on its own, from its first byte, so no record may run over into the next.
    stelvane::ConfigTable::ReadRecords(std::as_bytes(std::span(chunks[c])), [&](stelvane::ByteReader& record) {
      levels.push_back(stelvane::BinaryExtension::Read7BitEncodedInt32(record));
    });
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), static_cast<int>(100 * c + 1));
    EXPECT_EQ(levels.back(), static_cast<int>(std::min<std::size_t>(100 * c + 100, 250)));
  }
  // A chunk of 0 rows is refused at the line of the setting, even for a table without rows.
  EXPECT_THAT(TableSource("chunk: 0\nfields: [{name: n, type: varint}]\nrows: []\n").Errors(),
              testing::ElementsAre(HasSubstr(":1: 'chunk' is the number of rows in each asset")));
}

TEST(CurveExpression, EvaluatesTheTinyLanguage) {
  const CurveVariables level{{"level", 3}};
  // With level 3, 2^3^2 is 2^9 = 512 because powers group from the right; from the left it would
  // be 64. -2^2 is -4 because the power binds tighter than the sign. Minus and division group from
  // the left, so 10 - 4 - 3 is 3. Division is real, 3 / 2 = 1.5, which is why floor and ceil give
  // 1 and 2.
  const std::vector<std::pair<std::string, double>> cases = {
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"2^3^2", 512},
      {"-2^2", -4},
      {"100 * 1.07^(level-1)", 100 * 1.07 * 1.07},
      {"floor(level / 2)", 1},
      {"ceil(level / 2)", 2},
      {"round(2.5)", 3},
      {"min(level, 2) + max(level, 10)", 12},
      {"10 - 4 - 3", 3},
      {"12 / 2 / 3", 2},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(CurveExpression(text).Evaluate(level), value) << text;
  // These fail on construction, before a level is known. They include text left over after a full
  // expression (1 2), an unknown function (sqrt) and too few arguments (min).
  for (const char* bad : {"", "1 +", "(1", "2 ** 3", "sqrt(4)", "min(1)", "1 2", "3 $ 4"}) {
    EXPECT_THROW(CurveExpression{bad}, std::invalid_argument) << bad;
  }
}

TEST(PackedField, BigNumbersAreStrictAndFormattedCompactly) {
  EXPECT_EQ(PackedField::ParseBigNumber("1.5K"), 1500);
  EXPECT_EQ(PackedField::ParseBigNumber("2ab"), 2 * std::pow(1000.0, 11));
  // The text must be an amount from end to end: a suffix needs digits before it, a point needs
  // digits after it, and neither a leading space nor a comma is skipped.
  for (const char* bad : {"", "K", "1.", "1.5Q", "1,5K", " 1"}) EXPECT_FALSE(PackedField::ParseBigNumber(bad)) << bad;
  EXPECT_EQ(PackedField::FormatBigNumber(250), "250");
  // 1234567 is 1.234567 million, rounded to four decimals. Amounts below a thousand, such as 250,
  // get no suffix.
  EXPECT_EQ(PackedField::FormatBigNumber(1234567), "1.2346M");
  EXPECT_EQ(PackedField::FormatBigNumber(0.5), "0.5");
  // Goes back through the game's own parser, so the suffix written for a very large amount must be
  // one the game knows.
  EXPECT_DOUBLE_EQ(stelvane::BigNumberUtils::ParseNumber(PackedField::FormatBigNumber(3e31)), 3e31);
}

}  // namespace
}  // namespace bake

namespace bake {
namespace {

TEST(TableBaker, RulesTieColumnsTogetherAndNameTheRowThatBreaksThem) {
  const std::string declaration = R"y(fields:
  - {name: id, type: varint}
  - {name: style, type: varint, names: {Pile: 2, Bundle: 3}}
  - {name: kinds, type: ints}
  - {name: counts, type: ints}
  - {name: product, type: varint, default: 0}
rules:
  - {when: {style: [Pile, Bundle]}, then: {product: {min: 1}}}
  - {when: {style: Bundle}, then: {kinds: {items: 3}}}
  - {sameLength: [kinds, counts]}
rows:
)y";
  const auto firstError = [&](const std::string& row) { return TableSource(declaration + row).FirstError(); };
  // Style 1 matches neither condition, so the product may stay at its default of 0.
  EXPECT_EQ(firstError("  - {id: 1, style: 1, kinds: [2], counts: [10]}\n"), "(it baked)") << "no rule covers it";
  EXPECT_EQ(firstError("  - {id: 1, style: Bundle, kinds: [2, 1, 3], counts: [1, 2, 3], product: 7}\n"), "(it baked)");
  // The first row leaves its product out, and the message speaks of product 0: rules see a row
  // after its defaults are filled in. In the others the product is given or not needed, so just
  // the lists are at fault.
  const struct {
    const char* row;
    const char* message;
  } refused[] = {
      {"  - {id: 4, style: Pile, kinds: [2], counts: [80]}\n", "product 0 is below 1 (rule at line 8: style Pile)"},
      {"  - {id: 4, style: Bundle, kinds: [2, 1], counts: [1, 2], product: 7}\n", "kinds must hold 3 items, not 2"},
      {"  - {id: 4, style: 1, kinds: [2, 1], counts: [1]}\n", "kinds holds 2 items but counts holds 1"},
  };
  for (const auto& [row, message] : refused) {
    const std::string error = firstError(row);
    EXPECT_THAT(error, HasSubstr(message)) << row;
    EXPECT_THAT(error, HasSubstr(":12:")) << "the row's own line: " << error;
  }
  // Product 0 breaks the first rule and the empty kinds the second. The two lists have the same
  // length, 0, so the third holds.
  EXPECT_THAT(TableSource(declaration + "  - {id: 1, style: Bundle, kinds: [], counts: []}\n").Errors().size(), 2u)
      << "each broken rule of a row is one message";
}

TEST(TableBaker, AReferenceMustNameARowOfItsTable) {
  // Both sources stay alive to the end of the test, because the check opens the files of both
  // tables.
  const TableSource products("fields: [{name: id, type: varint}]\nrows: [[1], [2]]\n", "Products.table.yaml");
  const TableSource shop(R"y(fields:
  - {name: id, type: varint}
  - {name: product, type: varint, ref: Products}
rows:
  - [1, 0]
  - [2, 2]
  - [3, 5]
)y",
                         "Shop.table.yaml");
  // The keys are the names that `ref` uses, here Products.
  const std::map<std::string, fs::path> tables{{"Products", products.Path()}, {"Shop", shop.Path()}};
  try {
    // The check is a call of its own, apart from Bake, since it needs the rows of other tables.
    TableBaker::CheckReferences(shop.Path(), tables);
    // Reached only if nothing was thrown; without it a check that finds nothing would pass the
    // test.
    ADD_FAILURE() << "product 5 names no product";
  } catch (const BakeErrors& errors) {
    ASSERT_EQ(errors.Messages().size(), 1u) << "0 names none, and 2 is there";
    EXPECT_THAT(errors.Messages()[0], HasSubstr(":7: product 5 names no row of Products"));
  }
  // A table without references has nothing to look up.
  EXPECT_NO_THROW(TableBaker::CheckReferences(products.Path(), tables));
  try {
    // Here the map leaves Products out, so the table itself cannot be found, which has a message
    // of its own.
    TableBaker::CheckReferences(shop.Path(), {{"Shop", shop.Path()}});
    ADD_FAILURE() << "a table that is not there";
  } catch (const BakeErrors& errors) {
    EXPECT_THAT(errors.Messages()[0], HasSubstr("refers to a table 'Products' that there is not"));
  }
}

// The shop screen shows a row for sale at its product's price and a bundle item in each slot of its card, so the
// shipped table refuses a sale without a product and a bundle that does not fill its card.
TEST(TableBaker, TheShippedShopRefusesASaleWithoutAProductAndABundleThatDoesNotFitItsCard) {
  std::ifstream file(fs::path(CONTENT_SOURCE) / "Configs" / "ShopItemConfig.table.yaml");
  ASSERT_TRUE(file);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // Puts `rows:` back after the cut, so the rows below need no heading.
  const std::string declaration = text.substr(0, text.find("rows:")) + "rows:\n";
  const auto withRow = [&](const std::string& row) {
    return TableSource(declaration + row, "ShopItemConfig.table.yaml").FirstError();
  };
  // A row of style 1 needs no product and fills one kind and one count.
  EXPECT_EQ(withRow("  - {id: 1, name: n, style: 1, kinds: [2], counts: [10], group: 1}\n"), "(it baked)");
  EXPECT_THAT(withRow("  - {id: 2, name: n, style: 2, kinds: [2], counts: [80], group: 2}\n"), HasSubstr("product"));
  // The product is given and the lists are equally long, so the number of items is what is
  // refused.
  EXPECT_THAT(withRow("  - {id: 7, name: n, style: 3, kinds: [2, 1], counts: [200, 5], product: 7, group: 3}\n"),
              HasSubstr("kinds must hold 3 items"));
  // Two kinds stand against a single count here.
  EXPECT_THAT(withRow("  - {id: 8, name: n, style: 4, kinds: [1, 2], counts: [200], product: 8, group: 4}\n"),
              HasSubstr("side by side"));
}

}  // namespace
}  // namespace bake
