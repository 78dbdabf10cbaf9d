#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace stelvane {

/// Large amounts (gold, costs, hit points) kept as doubles and written with a suffix for each power of
/// 1000: 1.5K, 12.25AB. Formatting is for display; parsing reads the packed tables' texts.
class BigNumberUtils {
 public:
  /// Index i stands for 1000 to the power i: none, K to S, then AA to AZ and BA to BZ.
  static constexpr std::size_t kSuffixCount = 62;
  static const std::array<std::string_view, kSuffixCount>& Suffixes();
  /// The index of a suffix, ignoring letter case; none for the empty text or an unknown suffix.
  static std::optional<int> SuffixIndex(std::string_view suffix);

  /// Up to 1000 a whole number (halves to even), above it at most two decimals and the suffix.
  static std::string FormatNumber(double value);
  /// 0 for blank text or text that is not a number; an unknown suffix is ignored.
  static double ParseNumber(std::string_view text);
};

}  // namespace stelvane
