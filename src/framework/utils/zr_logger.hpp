#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace stelvane {

/// The game's own front to the engine log: one line per call, tagged so that the game's lines stand out
/// from the engine's and the libraries'. Lines read "[ZR] - message" or "[ZR] - caller - message".
/// Messages take numbered placeholders ("{0}"); a message that does not fit its arguments is written as
/// it is rather than lost.
class ZRLogger {
 public:
  static constexpr std::string_view TAG = "ZR";

  explicit ZRLogger(engine::Log& log) : _log(log) {}

  void LogDebug(std::string_view message) const;
  void LogDebug(std::string_view callerTag, std::string_view message) const;
  /// Fills the placeholder {0} only when `argument` is not empty.
  void LogDebug(std::string_view callerTag, std::string_view message, std::string_view argument) const;

  void LogWarning(std::string_view message) const;
  void LogWarning(std::string_view callerTag, std::string_view message) const;
  /// Formats only when `arguments` is not empty.
  void LogWarning(std::string_view message, const std::vector<std::string>& arguments) const;

  void LogError(std::string_view message) const;
  void LogError(std::string_view callerTag, std::string_view message) const;
  /// Always fills the placeholder {0} with `argument`.
  void LogError(std::string_view callerTag, std::string_view message, std::string_view argument) const;

  /// Fills the numbered placeholders of `pattern`; the pattern itself when they do not fit.
  static std::string FormatOrKeep(std::string_view pattern, const std::vector<std::string>& arguments);

 private:
  engine::Log& _log;
};

}  // namespace stelvane
