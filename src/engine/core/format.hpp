#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A composite format that names an argument that is not there, breaks the brace syntax, or applies a number
/// format that the argument's kind does not take.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One argument of `Format`: a number, a truth value, a character or text. It only refers to text, so it must not
/// outlive the call it is made for.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Double, Float, Bool, Char, Text };

  template <typename T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
  FormatArg(T value) : _kind(Kind::Signed), _signed(value) {}
  template <typename T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T value) : _kind(Kind::Unsigned), _unsigned(value) {}
  template <typename T>
    requires std::is_enum_v<T>
  FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
  FormatArg(double value) : _kind(Kind::Double), _double(value) {}
  FormatArg(float value) : _kind(Kind::Float), _float(value) {}
  FormatArg(bool value) : _kind(Kind::Bool), _bool(value) {}
  FormatArg(char value) : _kind(Kind::Char), _char(value) {}
  FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
  FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
  FormatArg(const char* value) : FormatArg(std::string_view(value)) {}

  Kind kind() const { return _kind; }
  std::int64_t AsSigned() const { return _signed; }
  std::uint64_t AsUnsigned() const { return _unsigned; }
  double AsDouble() const { return _double; }
  float AsFloat() const { return _float; }
  bool AsBool() const { return _bool; }
  char AsChar() const { return _char; }
  std::string_view AsText() const { return _text; }

 private:
  Kind _kind;
  union {
    std::int64_t _signed;
    std::uint64_t _unsigned;
    double _double;
    float _float;
    bool _bool;
    char _char;
    std::string_view _text;
  };
};

/// Writes one value with a number format in the invariant culture ("." for decimals, "," between thousands):
/// the standard formats D, F, N, P and G (a letter and an optional count, e.g. "D2", "F2", "N0", "P2"), or a
/// picture of `0`, `#`, `.`, `,` and `%` such as "0.##" or "#,##0.00", with quoted or escaped literals around it.
/// Text, characters and truth values ignore the format. No result reads "-0": a negative number that rounds to
/// zero loses its sign.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

/// Fills a composite format such as "{0:D2}:{1:F2}" or "{0,-8}|": `{index[,width][:format]}` stands for an
/// argument written by `FormatValue`, padded with spaces to `width` (on the left, or on the right when it is
/// negative); `{{` and `}}` are literal braces.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatComposite(format, list);
}

}  // namespace engine
