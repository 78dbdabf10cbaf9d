/*
 * Writes values as text by a short pattern and fills the numbered places of a composite string.
 * FormatComposite cuts out each item and passes its value to FormatValue, which writes booleans,
 * characters and text directly and leaves numbers to FormatNumber. There the value becomes a
 * Number and the pattern is read either as a one-letter standard format or as a picture. Integers
 * are carried as digit strings, so large ones lose nothing to a double. Rounding works on decimal
 * digits and comes before signs, grouping and padding. Patterns that cannot be read throw
 * FormatError.
 */
#include "engine/core/format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// A number as sign, integer digits and fraction digits, already rounded to what will be shown. The integer part
// has no leading zeros, so zero is the empty text.
struct Decimal {
  bool negative = false;
  std::string integer;
  std::string fraction;

  // Asked after rounding, so that -0.001 at two places is written 0.00 without a minus.
  bool IsZero() const {
    return integer.empty() && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  }
};

void TrimLeadingZeros(std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  // Text made of zeros alone becomes empty, which is how Decimal stores a zero integer part.
  digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// Rounds `digits` with the decimal point after `point` of them (before the first when 0 or less, past the end
// when greater) to `places` fraction digits, halves away from zero.
Decimal RoundHalfUp(bool negative, std::string_view digits, int point, int places) {
  std::string whole;
  std::string fraction;
  // With the digits 12345, point 3 splits them into 123 and 45, and point 7 pads them to 1234500.
  if (point > 0) {
    whole.assign(digits.substr(0, std::min<std::size_t>(point, digits.size())));
    whole.append(static_cast<std::size_t>(std::max<int>(0, point - static_cast<int>(digits.size()))), '0');
    if (static_cast<std::size_t>(point) < digits.size()) fraction.assign(digits.substr(point));
  } else {
    // The zeros between the point and the first digit: the digit 5 with point -2 is 0.005.
    fraction.assign(static_cast<std::size_t>(-point), '0');
    fraction.append(digits);
  }
  // Keeps one digit more than wanted, and that digit alone decides the rounding. 2.345 at two
  // places keeps 345, sees the 5 and becomes 2.35.
  fraction.resize(static_cast<std::size_t>(places) + 1, '0');
  const bool up = fraction.back() >= '5';
  fraction.pop_back();
  if (up) {
    // The carry has to cross the point, so both parts are joined for it. 9.99 at one place joins
    // to 99, turns into 00, gains a leading 1 and splits into 10 and 0.
    std::string all = whole + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[i] == '9'; --i) all[i] = '0';
    if (i >= 0) {
      ++all[i];
    } else {
      // Also reached when no digits are left at all: 0.7 at zero places has an empty text here and
      // becomes 1.
      all.insert(all.begin(), '1');
    }
    whole = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
  }
  TrimLeadingZeros(whole);
  return {negative, whole, fraction};
}

// Fixed-point digits of a floating value, correctly rounded from its exact binary value with ties to even,
// `shift` places further left (2 for percentages).
Decimal FixedFromFloat(double value, int places, int shift) {
  // Asks for the shifted places at once, so the value is rounded a single time at its final
  // position. 0.1234 with two places and shift 2 is printed as 0.1234; moving the point two digits
  // right then gives 12.34.
  const std::string text = fmt::format("{:.{}f}", std::abs(value), places + shift);
  const auto dot = text.find('.');
  std::string digits = text.substr(0, dot);
  if (dot != std::string::npos) digits += text.substr(dot + 1);
  // There is no point in the text when no fraction digits were asked for; it then counts as
  // standing at the end.
  const int point = static_cast<int>(dot == std::string::npos ? text.size() : dot) + shift;
  Decimal decimal{std::signbit(value), digits.substr(0, point), digits.substr(point)};
  TrimLeadingZeros(decimal.integer);
  return decimal;
}

// Significant digits of a floating value: `count` of them, or the shortest that read back the same when `count`
// is empty. The value is 0.digits times ten to the `point`.
void SignificantDigits(double value, bool single, std::optional<int> count, std::string& digits, int& point) {
  const double magnitude = std::abs(value);
  std::string text;
  if (count) {
    // The exponent form has one digit before its point, hence one fewer after it.
    text = fmt::format("{:.{}e}", magnitude, *count - 1);
  } else {
    char buffer[64];
    // A single-precision value must be converted as a float. Widened to double, 0.1f would need
    // the digits 0.10000000149011612 to read back the same.
    const auto result = single
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                            std::chars_format::scientific)
                            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    text.assign(buffer, result.ptr);
  }
  const auto e = text.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  int exponent = 0;
  // from_chars accepts a minus but not a plus, so a plus is stepped over.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // The text has its point after the first digit, the result before it: 1.25e+02 gives the digits
  // 125 and point 3.
  point = exponent + 1;
}

std::string Group(const std::string& integer) {
  std::string grouped;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes in where the digits still to come are a multiple of three, so 1234567 becomes
    // 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += integer[i];
  }
  return grouped;
}

std::string Join(const Decimal& decimal, bool group) {
  std::string text;
  // Zero never carries a minus, whether it was negative zero or a small value rounded away.
  if (decimal.negative && !decimal.IsZero()) text += '-';
  const std::string integer = decimal.integer.empty() ? "0" : decimal.integer;
  text += group ? Group(integer) : integer;
  if (!decimal.fraction.empty()) text += '.' + decimal.fraction;
  return text;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// A number ready for formatting: its exact digits when it is an integer, else its floating value.
struct Number {
  bool integral = false;
  bool negative = false;
  std::string digits;  // integers only
  double value = 0.0;
  bool single = false;

  static Number From(const FormatArg& arg) {
    Number number;
    switch (arg.kind()) {
      case FormatArg::Kind::Signed: {
        const std::int64_t v = arg.AsSigned();
        number.integral = true;
        number.negative = v < 0;
        // Through the unsigned type, so the most negative value keeps its digits.
        const std::uint64_t magnitude = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
        number.digits = fmt::format("{}", magnitude);
        break;
      }
      case FormatArg::Kind::Unsigned:
        number.integral = true;
        number.digits = fmt::format("{}", arg.AsUnsigned());
        break;
      case FormatArg::Kind::Float:
        number.single = true;
        number.value = arg.AsFloat();
        break;
      // FormatValue answers Bool, Char and Text itself, so those kinds do not arrive here.
      default:
        number.value = arg.AsDouble();
        break;
    }
    return number;
  }

  bool Finite() const { return integral || std::isfinite(value); }

  // A positive shift moves the point right, so the integer 5 with shift 2 becomes 500. Integers
  // round halves away from zero, floating values by their exact binary value. Only integers may
  // come with a negative shift, since the floating path uses the shift as a count of extra places;
  // Picture rounds its floating values itself.
  Decimal Fixed(int places, int shift) const {
    if (integral) return RoundHalfUp(negative, digits, static_cast<int>(digits.size()) + shift, places);
    return FixedFromFloat(value, places, shift);
  }
};

std::string General(const Number& number, std::optional<int> precision) {
  if (number.integral) {
    if (!precision) return (number.negative ? "-" : "") + number.digits;
  }
  std::string digits;
  int point = 0;
  if (number.integral) {
    const Decimal rounded = RoundHalfUp(false, number.digits, *precision, 0);
    digits = rounded.integer;
    point = static_cast<int>(number.digits.size());
    digits.resize(std::min<std::size_t>(digits.size(), static_cast<std::size_t>(*precision)));
    if (rounded.integer.size() > number.digits.size()) ++point;
  } else {
    SignificantDigits(number.value, number.single, precision, digits, point);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const bool zero = digits == "0";
  const bool negative = (number.integral ? number.negative : std::signbit(number.value)) && !zero;
  // Without a count, numbers are written out up to 15 integer digits, or 7 for single precision,
  // and further when the shortest digits are themselves longer. For a double, 1E+14 is therefore
  // written in full while 1E+15 keeps its exponent.
  const int widest = precision ? *precision : std::max<int>(static_cast<int>(digits.size()), number.single ? 7 : 15);
  std::string text = negative ? "-" : "";
  if (zero) return "0";
  // On the small side 0.0001 has point -3 and is written out, while 0.00001 has point -4 and
  // becomes 1E-05.
  if (point > widest || point < -3) {
    text += digits[0];
    if (digits.size() > 1) text += '.' + digits.substr(1);
    const int exponent = point - 1;
    text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
  }
  // Asks for as many places as there are digits after the point, so nothing is rounded here; the
  // call only sets the point and fills in zeros.
  const Decimal decimal =
      RoundHalfUp(negative, digits, point, std::max<int>(0, static_cast<int>(digits.size()) - point));
  return Join(decimal, false);
}

// A picture format such as "#,##0.00" or "0.##%". Digits before the point are written in full; the picture's
// zeros set how many appear at least, its '#' signs how many may appear. Literal text keeps its place before and
// after the digits.
std::string Picture(const Number& number, std::string_view format) {
  std::string prefix;
  std::string suffix;
  int integerZeros = 0;  // '0' placeholders from the first '0' before the point
  bool seenIntegerZero = false;
  int fractionPlaces = 0;
  int fractionZeros = 0;  // fraction digits always shown: up to the last '0' after the point
  bool pointSeen = false;
  bool digitsSeen = false;
  bool grouping = false;
  int pendingCommas = 0;  // commas right after the last integer placeholder divide by a thousand each
  int shift = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    std::string literal;
    switch (c) {
      case '0':
      case '#':
        if (pointSeen) {
          ++fractionPlaces;
          if (c == '0') fractionZeros = fractionPlaces;
        } else {
          // A comma means grouping only once another placeholder follows it. In "#,##0" it groups;
          // in "0," it stays pending and divides by a thousand.
          if (pendingCommas > 0 && digitsSeen) grouping = true;
          pendingCommas = 0;
          if (c == '0') seenIntegerZero = true;
          // After the first '0' a '#' counts as well, so "0##" writes 7 as 007.
          if (seenIntegerZero) ++integerZeros;
        }
        digitsSeen = true;
        continue;
      case '.':
        if (!pointSeen) {
          pointSeen = true;
          // A picture may start with its point; literals from here on belong after the digits.
          digitsSeen = true;
          continue;
        }
        literal = ".";
        break;
      case ',':
        if (!pointSeen && digitsSeen) {
          ++pendingCommas;
          continue;
        }
        literal = ",";
        break;
      case '%':
        // Each percent sign multiplies by a hundred and is also kept as text.
        shift += 2;
        literal = "%";
        break;
      case '\\':
        // The next character is taken literally, even a placeholder; a backslash at the very end
        // adds nothing.
        if (i + 1 < format.size()) literal = format[++i];
        break;
      case '\'':
      case '"': {
        const auto end = format.find(c, i + 1);
        if (end == std::string_view::npos) throw FormatError("unterminated quote in number format");
        literal = std::string(format.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      default:
        literal = c;
        break;
    }
    if (!digitsSeen) {
      prefix += literal;
      continue;
    }
    // Text between placeholders would need the digits split around it; no format in use has any.
    if (format.find_first_of("0#.", i + 1) != std::string_view::npos) {
      throw FormatError(fmt::format("literal text among the digits of number format '{}'", format));
    }
    suffix += literal;
  }
  // Two pending commas shift by -6, so "0,," writes 12345678 as 12.
  shift -= 3 * pendingCommas;

  Decimal decimal;
  if (number.integral) {
    decimal = number.Fixed(fractionPlaces, shift);
  } else {
    // Pictures round the value's first 15 significant digits (7 for single precision), halves away from zero.
    std::string digits;
    int point = 0;
    // Cutting to these digits first hides binary error. 2.675 is stored slightly below that value,
    // yet "0.00" writes 2.68, where F2 rounds the stored value to 2.67.
    SignificantDigits(number.value, number.single, number.single ? 7 : 15, digits, point);
    // Scaling only moves the point, so no floating multiplication adds an error: 0.125 under
    // "0.0%" has point 0, moved to 2, and gives 12.5%.
    decimal = RoundHalfUp(std::signbit(number.value), digits, point + shift, fractionPlaces);
  }
  // Drops zeros that only a '#' asked for: "0.0#" writes 1.5 rather than 1.50.
  while (static_cast<int>(decimal.fraction.size()) > fractionZeros && decimal.fraction.back() == '0') {
    decimal.fraction.pop_back();
  }
  std::string integer = decimal.integer;
  // Padding precedes grouping, so "0,000" writes 7 as 0,007. Without a '0' before the point a zero
  // integer part stays empty, and "#.##" writes 0.5 as .5 and zero as no text at all.
  if (static_cast<int>(integer.size()) < integerZeros) integer.insert(0, integerZeros - integer.size(), '0');
  std::string text;
  // The minus goes before the literal prefix, so "$0" writes -5 as -$5.
  if (decimal.negative && !decimal.IsZero()) text += '-';
  text += prefix;
  text += grouping ? Group(integer) : integer;
  if (!decimal.fraction.empty()) text += '.' + decimal.fraction;
  text += suffix;
  return text;
}

std::string FormatNumber(const FormatArg& arg, std::string_view format) {
  const Number number = Number::From(arg);
  // Has to come before any digit work, because the text of an infinity or NaN has no exponent to
  // look for.
  if (!number.Finite()) return NonFinite(number.value);
  if (format.empty()) return General(number, std::nullopt);

  // A standard format is one letter with an optional count; anything else is a picture.
  const char letter = static_cast<char>(format[0] & ~0x20);
  const std::string_view count = format.substr(1);
  // The letter may be used only once this holds, since clearing that bit gives the upper case of
  // ASCII letters but garbles other characters. N2 passes; N123 has too many digits and is treated
  // as a picture.
  const bool standard = ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')) &&
                        count.size() <= 2 &&
                        std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!standard) return Picture(number, format);
  std::optional<int> precision;
  if (!count.empty()) {
    int value = 0;
    // At most two digits reach this point, so the value lies between 0 and 99.
    std::from_chars(count.data(), count.data() + count.size(), value);
    precision = value;
  }
  switch (letter) {
    case 'D': {
      if (!number.integral) throw FormatError(fmt::format("format '{}' takes whole numbers only", format));
      std::string digits = number.digits == "0" && precision && *precision == 0 ? "0" : number.digits;
      // The zeros go in before the sign and do not count it: D5 writes -42 as -00042.
      if (precision && static_cast<int>(digits.size()) < *precision) digits.insert(0, *precision - digits.size(), '0');
      return (number.negative ? "-" : "") + digits;
    }
    case 'F':
      return Join(number.Fixed(precision.value_or(2), 0), false);
    case 'N':
      return Join(number.Fixed(precision.value_or(2), 0), true);
    case 'P':
      // The shift of 2 turns a fraction into percent, so 0.1234 is written as 12.34 %.
      return Join(number.Fixed(precision.value_or(2), 2), true) + " %";
    case 'G':
    case 'R':
      // G0 and R with or without a count use the form without precision, which for floating values
      // is the shortest text that reads back the same.
      return General(number, letter == 'G' && precision && *precision > 0 ? precision : std::nullopt);
    default:
      throw FormatError(fmt::format("unknown number format '{}'", format));
  }
}

}  // namespace

// The pattern has no effect on booleans, characters and text.
std::string FormatValue(const FormatArg& value, std::string_view format) {
  switch (value.kind()) {
    case FormatArg::Kind::Bool:
      return value.AsBool() ? "True" : "False";
    case FormatArg::Kind::Char:
      return std::string(1, value.AsChar());
    case FormatArg::Kind::Text:
      return std::string(value.AsText());
    default:
      return FormatNumber(value, format);
  }
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  // Does not return: the code after each call relies on the throw. The position is captured by
  // reference, so the message gives the place reached, which within an item is its opening brace.
  auto fail = [&](std::string_view why) {
    throw FormatError(fmt::format("{} at {} in format \"{}\"", why, i, format));
  };
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      fail("a lone '}'");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const std::size_t start = i;
    // The first closing brace ends the item, so a pattern cannot contain one, even in quotes.
    const std::size_t end = format.find('}', start);
    if (end == std::string_view::npos) fail("an unclosed '{'");
    std::string_view item = format.substr(start + 1, end - start - 1);
    std::string_view pattern;
    // The colon is split off before the comma is looked for, because a pattern may hold commas:
    // "{0,8:#,##0}" gives the pattern "#,##0" and leaves "0,8".
    if (const auto colon = item.find(':'); colon != std::string_view::npos) {
      pattern = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    std::optional<int> width;
    if (const auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view text = item.substr(comma + 1);
      while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
      int value = 0;
      const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The number must use up the whole text, so "8x" is refused instead of being read as 8.
      if (text.empty() || error != std::errc{} || rest != text.data() + text.size()) fail("a bad width");
      width = value;
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    // Being unsigned, the index cannot be read from text with a minus sign.
    std::size_t index = 0;
    const auto [rest, error] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (item.empty() || error != std::errc{} || rest != item.data() + item.size()) fail("a bad argument number");
    if (index >= args.size()) fail(fmt::format("argument {} of {}", index, args.size()));
    std::string text = FormatValue(args[index], pattern);
    // A positive width pads on the left and a negative one on the right: 42 gets four spaces
    // before it with 6 and after it with -6. Longer text is not cut.
    if (width) {
      const std::size_t wanted = static_cast<std::size_t>(std::abs(*width));
      if (text.size() < wanted) {
        if (*width < 0) {
          text.append(wanted - text.size(), ' ');
        } else {
          text.insert(0, wanted - text.size(), ' ');
        }
      }
    }
    out += text;
    // Goes on behind the item in the format, so braces inside an inserted value are not parsed.
    i = end + 1;
  }
  return out;
}

}  // namespace engine
