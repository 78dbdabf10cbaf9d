/*
 * Puts a fixed tag, and the caller's own where given, in front of a message and passes it to the
 * engine's log at info, warning or error level. Messages with arguments are filled in first and
 * tagged afterwards, so braces in a tag are never taken for placeholders.
 */
#include "framework/utils/zr_logger.hpp"

#include <fmt/format.h>

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"

namespace stelvane {

namespace {

// The message goes in as an argument, not as the pattern, so braces inside it come out unchanged.
std::string Line(std::string_view message) { return fmt::format("[{}] - {}", ZRLogger::TAG, message); }
std::string Line(std::string_view callerTag, std::string_view message) {
  return fmt::format("[{}] - {} - {}", ZRLogger::TAG, callerTag, message);
}

}  // namespace

std::string ZRLogger::FormatOrKeep(std::string_view pattern, const std::vector<std::string>& arguments) {
  const std::vector<engine::FormatArg> list(arguments.begin(), arguments.end());
  try {
    return engine::FormatComposite(pattern, list);
  } catch (const engine::FormatError&) {
    // A pattern that cannot be filled is logged as it stands, so a FormatError does not reach the
    // caller. Other exceptions pass through.
    return std::string(pattern);
  }
}

// Debug messages are written at info level, so a filter on the log has to let that level through.
void ZRLogger::LogDebug(std::string_view message) const { _log.Write(engine::LogLevel::Info, Line(message)); }
void ZRLogger::LogDebug(std::string_view callerTag, std::string_view message) const {
  _log.Write(engine::LogLevel::Info, Line(callerTag, message));
}
void ZRLogger::LogDebug(std::string_view callerTag, std::string_view message, std::string_view argument) const {
  // An empty argument counts as none: the message skips formatting and keeps its placeholders.
  const std::string text = argument.empty() ? std::string(message) : FormatOrKeep(message, {std::string(argument)});
  _log.Write(engine::LogLevel::Info, Line(callerTag, text));
}

void ZRLogger::LogWarning(std::string_view message) const { _log.Write(engine::LogLevel::Warning, Line(message)); }
void ZRLogger::LogWarning(std::string_view callerTag, std::string_view message) const {
  _log.Write(engine::LogLevel::Warning, Line(callerTag, message));
}
void ZRLogger::LogWarning(std::string_view message, const std::vector<std::string>& arguments) const {
  const std::string text = arguments.empty() ? std::string(message) : FormatOrKeep(message, arguments);
  _log.Write(engine::LogLevel::Warning, Line(text));
}

void ZRLogger::LogError(std::string_view message) const { _log.Write(engine::LogLevel::Error, Line(message)); }
void ZRLogger::LogError(std::string_view callerTag, std::string_view message) const {
  _log.Write(engine::LogLevel::Error, Line(callerTag, message));
}
void ZRLogger::LogError(std::string_view callerTag, std::string_view message, std::string_view argument) const {
  // An empty argument is still filled in here, unlike in LogDebug, so the message is always read
  // as a pattern.
  _log.Write(engine::LogLevel::Error, Line(callerTag, FormatOrKeep(message, {std::string(argument)})));
}

}  // namespace stelvane
