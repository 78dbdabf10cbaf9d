/*
 * Checks the conversion between numbers and short suffixed text in both directions, first with
 * tables of edge cases and then with a round trip through the suffix list, where index i stands
 * for 1000 to the power i.
 */
#include "framework/utils/big_number_utils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stelvane {
namespace {

TEST(BigNumberUtilsTest, FormatsWholeNumbersUpToAThousandAndSuffixesAbove) {
  // Whole numbers round halves to even, so 7.5 and 8.5 both give "8", unlike the suffixed ones.
  // 1000.5 is already above the limit: 1.0005 thousand, shown as "1K".
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {-0.0, "0"},       {7.4, "7"},
      {7.5, "8"},         {8.5, "8"},        {999.5, "1000"},
      {1000, "1000"},     {1000.5, "1K"},    {1500, "1.5K"},
      {1234567, "1.23M"}, {-2500, "-2.5K"},  {-0.3, "-0"},
      {999999, "1000K"},  // the suffix is chosen before the rounding
      {1005, "1.01K"},    // two decimals, halves away from zero
      {1e27, "1S"},       {1e30, "1AA"},     {12.25e33, "12.25AB"},
      {1e183, "1BZ"},     {1e186, "1000BZ"},  // nothing lies beyond the last suffix
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(BigNumberUtils::FormatNumber(value), text) << value;
  }
}

TEST(BigNumberUtilsTest, ParsesNumbersWithSuffixes) {
  // A missing number counts as 1 and an unknown suffix multiplies by 1, so "abc" gives 1 and "12X"
  // gives 12. Blank text or a malformed number gives 0.
  const std::pair<const char*, double> cases[] = {
      {"1.5K", 1500},
      {"1.5k", 1500},
      {"k", 1000},
      {"12", 12},
      {" 3 M ", 3e6},
      {"12X", 12},
      {"abc", 1},
      {"   ", 0},
      {"", 0},
      {"1e3", 1000},
      {"2E", 2e18},
      {"1,234.5", 1234.5},
      {"-2.5K", -2500},
      {"(4)", -4},
      {"7-", -7},
      {"1.2.3", 0},
      {"--1", 0},
      {"1e", 1e18},  // a lone "e" at the end is the suffix E
      {"2bz", 2e183},
      {"1AAA", 1},  // no such suffix
      {"1e999", std::numeric_limits<double>::infinity()},
      {"1e-999", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_DOUBLE_EQ(BigNumberUtils::ParseNumber(text), value) << '"' << text << '"';
  }
}

TEST(BigNumberUtilsTest, EverySuffixRoundTrips) {
  const auto& suffixes = BigNumberUtils::Suffixes();
  ASSERT_EQ(suffixes.size(), 62u);
  EXPECT_EQ(suffixes[10], "AA");
  EXPECT_EQ(suffixes[35], "AZ");
  EXPECT_EQ(suffixes[36], "BA");
  EXPECT_EQ(suffixes[61], "BZ");
  // Starts at 1 because values up to a thousand print whole, and 2.5 would lose its half.
  for (std::size_t i = 1; i < suffixes.size(); ++i) {
    const std::string text = "2.5" + std::string(suffixes[i]);
    const double value = BigNumberUtils::ParseNumber(text);
    // Dividing first keeps the tolerance meaningful for values as large as 2.5e183.
    EXPECT_NEAR(value / std::pow(1000.0, static_cast<double>(i)), 2.5, 1e-12) << text;
    EXPECT_EQ(BigNumberUtils::FormatNumber(value), text);
  }
}

}  // namespace
}  // namespace stelvane
