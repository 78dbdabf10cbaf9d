/*
 * Writes doubles as short texts with one suffix per power of 1000, and reads such texts back. Both
 * directions share one table built at compile time, where a suffix's position is its exponent of
 * 1000. Reading cuts the trailing letters off, gives the rest to a lenient number parser and
 * multiplies by the power found. Nothing here changes shared state, so calls can come in any
 * order.
 */
#include "framework/utils/big_number_utils.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/format.hpp"

namespace stelvane {

namespace {

// The 10 single entries and 52 two-letter entries must add up to kSuffixCount. A pair is cut from
// kDoubled by position, so index 11 takes the two letters at offset 2, "AB". The views point into
// string literals and so stay valid for the whole run.
constexpr std::array<std::string_view, BigNumberUtils::kSuffixCount> MakeSuffixes() {
  constexpr std::string_view kNamed[] = {"", "K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
  constexpr std::string_view kDoubled =
      "AAABACADAEAFAGAHAIAJAKALAMANAOAPAQARASATAUAVAWAXAYAZ"
      "BABBBCBDBEBFBGBHBIBJBKBLBMBNBOBPBQBRBSBTBUBVBWBXBYBZ";
  std::array<std::string_view, BigNumberUtils::kSuffixCount> suffixes{};
  for (std::size_t i = 0; i < 10; ++i) suffixes[i] = kNamed[i];
  for (std::size_t i = 0; i < 52; ++i) suffixes[10 + i] = kDoubled.substr(i * 2, 2);
  return suffixes;
}
constexpr auto kSuffixes = MakeSuffixes();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}
bool ConsumeSuffix(std::string_view& text, std::string_view suffix) {
  // The size check has to come first, because substr throws when its start lies past the end.
  // ConsumePrefix needs no such check, since substr(0, n) just stops at the end.
  if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return false;
  text.remove_suffix(suffix.size());
  return true;
}

/// A number in the lenient form the tables allow: white space around it, a sign in front or behind, or
/// parentheses for a negative amount, the generic currency sign, thousands separators in the whole part,
/// a decimal point and an exponent.
std::optional<double> ParseLenientNumber(std::string_view text) {
  constexpr std::string_view kCurrency = "\xC2\xA4";  // the generic currency sign
  text = Trim(text);
  bool negative = false;
  // Parentheses already mean minus, so the sign branches below are skipped for them: "(5)" gives
  // -5, while "(-5)" keeps its '-' and ends as no number.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = Trim(text.substr(1, text.size() - 2));
  }
  if (ConsumePrefix(text, kCurrency)) text = Trim(text);
  if (!negative && !text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text = Trim(text.substr(1));
  } else if (!negative && !text.empty() && (text.back() == '+' || text.back() == '-')) {
    negative = text.back() == '-';
    text = Trim(text.substr(0, text.size() - 1));
  }
  // Tried a second time because the currency sign may also stand behind a leading sign, or after
  // the digits.
  if (ConsumePrefix(text, kCurrency) || ConsumeSuffix(text, kCurrency)) text = Trim(text);

  std::string plain;
  std::size_t i = 0;
  bool digits = false;
  // A comma counts only after a first digit and is dropped without checking the group size:
  // "1,250" and "12,50" both read as 1250. After the decimal point a comma ends the number and
  // fails the test for leftover text.
  while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
    if (text[i] != ',') plain += text[i];
    digits = true;
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++];
  }
  if (i != text.size()) return std::nullopt;
  // A digit has been read by now, so plain is not empty and front() is defined.
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: an overflow reads as infinity, an underflow as 0. A large
    // value has its first significant digit left of the point.
    const std::size_t exponentAt = plain.find_first_of("eE");
    const std::string mantissa = plain.substr(0, exponentAt);
    long long exponent = 0;
    for (std::size_t at = exponentAt == std::string::npos ? plain.size() : exponentAt + 1; at < plain.size(); ++at) {
      // The cap stops the exponent from growing past ten digits, so a very long one cannot
      // overflow the long long.
      if (IsDigit(plain[at]) && exponent < 1'000'000'000) exponent = exponent * 10 + (plain[at] - '0');
    }
    if (exponentAt != std::string::npos && plain.find('-', exponentAt) != std::string::npos) exponent = -exponent;
    const std::size_t point = mantissa.find('.') == std::string::npos ? mantissa.size() : mantissa.find('.');
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    // Counts the places from the first nonzero digit to the decimal point, moved by the exponent.
    // "1e400" gives 1 - 0 + 400 = 401, so infinity; "1e-400" gives 1 - 0 - 400 = -399, so 0.
    const long long magnitude = static_cast<long long>(point) - static_cast<long long>(firstSignificant) + exponent;
    value = magnitude > 0 ? HUGE_VAL : 0.0;
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

const std::array<std::string_view, BigNumberUtils::kSuffixCount>& BigNumberUtils::Suffixes() { return kSuffixes; }

std::optional<int> BigNumberUtils::SuffixIndex(std::string_view suffix) {
  if (suffix.empty()) return std::nullopt;
  // Starts at 1 because entry 0 is the empty text. The table is in capitals, so only the input's
  // letters are raised: "ab" finds index 11.
  for (std::size_t i = 1; i < kSuffixes.size(); ++i) {
    const std::string_view candidate = kSuffixes[i];
    if (candidate.size() != suffix.size()) continue;
    bool same = true;
    for (std::size_t c = 0; c < suffix.size() && same; ++c) same = Upper(suffix[c]) == candidate[c];
    if (same) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string BigNumberUtils::FormatNumber(double value) {
  // Zero, NaN and the sign are dealt with first, because log10 below needs a positive, finite
  // value.
  if (value == 0) return "0";
  if (std::isnan(value)) return "NaN";
  std::string text;
  if (value < 0) {
    text = "-";
    value = -value;
  }
  if (std::isinf(value)) return text + "Infinity";
  if (value <= 1000) {
    const float single = static_cast<float>(value);
    return text + fmt::format("{}", static_cast<long long>(std::nearbyint(single)));
  }
  // Truncation picks the largest power of 1000 that fits: 2,500,000 has a log10 of about 6.4, a
  // third of that is 2.13, so index 2 and "2.5M".
  int index = static_cast<int>(std::log10(value) / 3);
  // Values beyond the table keep the last suffix and get a longer number instead: 1e186 would need
  // index 62, so it is scaled by 1000 to the power 61 and shows about 1000 before "BZ".
  if (index > static_cast<int>(kSuffixCount) - 1) index = static_cast<int>(kSuffixCount) - 1;
  const double scaled = value / std::pow(1000.0, index);
  return text + engine::FormatValue(scaled, "0.##") + std::string(kSuffixes[static_cast<std::size_t>(index)]);
}

double BigNumberUtils::ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return 0;
  // Only letters at the very end form the suffix. "5e3" ends in a digit, so it stays whole and
  // reads as 5000, while "5e" is 5 with the suffix E, that is 5 times 1000 to the power 6.
  std::size_t suffixStart = text.size();
  while (suffixStart > 0 && IsLetter(text[suffixStart - 1])) --suffixStart;
  const std::string_view suffix = text.substr(suffixStart);
  std::string_view number = text.substr(0, suffixStart);
  // A suffix alone stands for one of its unit: "K" reads as 1000.
  if (number.empty()) number = "1";
  const std::optional<double> parsed = ParseLenientNumber(number);
  if (!parsed) return 0;
  const std::optional<int> index = SuffixIndex(suffix);
  return index ? *parsed * std::pow(1000.0, *index) : *parsed;
}

}  // namespace stelvane
