/*
 * Checks the formatting of single values and of whole strings against the exact text expected. The
 * single-value tests go through tables of value, format and result, for whole numbers, fixed and
 * grouped forms, digit pictures and values with no format. The last test puts such results into
 * the numbered items of a longer string. Formats that do not fit must throw FormatError, so
 * refusals are tested next to results.
 */
#include "engine/core/format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

struct Case {
  FormatArg value;
  const char* format;
  const char* expected;
};

// A row that differs is reported with its format and the loop goes on, so one run shows all the
// wrong rows of a table.
void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << "format '" << c.format << "'";
  }
}

TEST(FormatTest, WholeNumbersPadToTheirDigitCount) {
  ExpectAll({
      {5, "D2", "05"},
      {123, "D2", "123"},
      {-5, "D2", "-05"},
      {7, "d1", "7"},
      {0, "d1", "0"},
      {0, "D", "0"},
      {std::int64_t{1} << 40, "D", "1099511627776"},
      {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
      {std::numeric_limits<std::uint64_t>::max(), "D3", "18446744073709551615"},
  });
  // D is for whole numbers: a double is refused even when its value is whole.
  EXPECT_THROW(FormatValue(2.0, "D2"), FormatError);
}

// Fixed and grouped forms round the exact binary value, ties to even.
TEST(FormatTest, FixedGroupedAndPercentForms) {
  // Ties show the rounding: 0.125 lies halfway and goes to the even 0.12, 0.375 to 0.38, and 2.5
  // under F0 to 2. A negative value that rounds to zero loses its sign, so -0.001 reads 0.00.
  // Percent forms multiply by 100 first: 12.345 becomes 1,234.50 %.
  ExpectAll({
      {1.0, "F2", "1.00"},
      {0.125, "F2", "0.12"},
      {0.375, "F2", "0.38"},
      {2.675, "F2", "2.67"},  // just below 2.675 in binary
      {0.45f - 0.5f, "F2", "-0.05"},
      {-0.001, "F2", "0.00"},
      {5, "F2", "5.00"},
      {-7, "F1", "-7.0"},
      {2.5, "F0", "2"},
      {1.5, "F", "1.50"},
      {1234567.891, "F2", "1234567.89"},
      {1234567, "N0", "1,234,567"},
      {1234.5, "N2", "1,234.50"},
      {-1234.5, "N0", "-1,234"},
      {999.5, "N0", "1,000"},
      {0.5, "N", "0.50"},
      {123, "N0", "123"},
      {0.25, "P2", "25.00 %"},
      {0.9f, "P2", "90.00 %"},
      {1, "P2", "100.00 %"},
      {0.123456, "P2", "12.35 %"},
      {-0.5, "P0", "-50 %"},
      {12.345, "P2", "1,234.50 %"},
      {0.0, "P2", "0.00 %"},
  });
}

// Pictures round the first 15 significant digits, then halves away from zero.
TEST(FormatTest, PictureFormats) {
  // The same 2.675 that F2 turns into 2.67 gives 2.68 here, because cutting it to 15 digits first
  // restores the exact half. Each comma after the last digit place divides by a thousand, so
  // 1234567890 under "0,," is 1234.56789 and reads 1235.
  ExpectAll({
      {12.4, "0", "12"},
      {12.5, "0", "13"},
      {-2.5, "0", "-3"},
      {-0.4, "0", "0"},
      {7, "0", "7"},
      {12.6f, "0", "13"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {1.234, "0.##", "1.23"},
      {2.675, "0.##", "2.68"},
      {1.005, "0.##", "1.01"},
      {999.999, "0.##", "1000"},
      {0.004, "0.##", "0"},
      {123.456789, "0.##", "123.46"},
      {1234.5, "#,##0.00", "1,234.50"},
      {0.0, "#,##0.00", "0.00"},
      {1234567, "#,#", "1,234,567"},
      {0.5, "#.##", ".5"},
      {1.25, "00.0", "01.3"},
      {1234567890, "0,,", "1235"},
      {0.25, "0%", "25%"},
      {5, "'x'0", "x5"},
      {5, "0' pts'", "5 pts"},
      {5, "\\#0", "#5"},
  });
  // A quote left open is refused, and so is a bare letter; literal text has to be quoted or
  // escaped.
  EXPECT_THROW(FormatValue(5, "0'x"), FormatError);
  EXPECT_THROW(FormatValue(5, "0x0"), FormatError);
}

TEST(FormatTest, PlainValuesReadBackExactly) {
  // A float is written with the digits a float needs, so 0.1f reads 0.1 and not the longer value
  // it has as a double. Booleans and strings ignore the format they are given, where a number
  // would throw on an unknown one.
  ExpectAll({
      {0.1, "", "0.1"},
      {1.0, "", "1"},
      {2.5, "", "2.5"},
      {-2.5, "", "-2.5"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {1.5e300, "", "1.5E+300"},
      {1e-5, "", "1E-05"},
      {0.0001, "", "0.0001"},
      {-0.0, "", "0"},
      {0.1f, "", "0.1"},
      {1e8f, "", "1E+08"},
      {16777216.0f, "", "16777216"},
      {12345, "G2", "1.2E+04"},
      {3.14159, "G3", "3.14"},
      {-42, "", "-42"},
      {true, "", "True"},
      {false, "D2", "False"},
      {'x', "", "x"},
      {"text", "D2", "text"},
      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
      {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
  });
  EXPECT_THROW(FormatValue(1, "Q"), FormatError);
}

TEST(FormatTest, CompositeFormatsFillTheirItems) {
  EXPECT_EQ(Format("{0:D2}:{1:F2}", 3, 0.5), "03:0.50");
  EXPECT_EQ(Format("{0:d2}:{1:d2}:{2:d2}", 26, 3, 4), "26:03:04");
  EXPECT_EQ(Format("{0:d1}{1}{2:d1}{3}", 1, "d", 2, "h"), "1d2h");
  EXPECT_EQ(Format("{0:0}s/{1:0}s - {2:0}/{3:0}", 12.6f, 30.0f, 2, 3), "13s/30s - 2/3");
  EXPECT_EQ(Format("<color=#63D606>+{0:F2}</color>", 0.55f - 0.5f), "<color=#63D606>+0.05</color>");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("{{0}} {0}", 1), "{0} 1");
  // A positive width pads on the left and a negative one on the right. Width 2 adds nothing to 42,
  // and the blank before it is accepted.
  EXPECT_EQ(Format("[{0,5}][{0,-5}][{0, 2}]", 42), "[   42][42   ][42]");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format(std::string("{0} of {1}"), std::string("one"), 2u), "one of 2");

  // Two arguments are passed, so "{2}" is one past the last index. The others are unclosed or
  // stray braces, an index that is no plain number, a missing width and an unknown format.
  for (const char* broken : {"{2}", "{0", "}", "{x}", "{0,}", "{-1}", "{0:Q}", "{}"}) {
    EXPECT_THROW(Format(broken, 1, 2), FormatError) << broken;
  }
}

}  // namespace
}  // namespace engine
