/*
 * Builds the `file:line: message` text that the bake's exceptions carry in `what()`, leaving out a
 * line of 0 or less.
 */
#include "bake/bake_error.hpp"

#include <fmt/format.h>

namespace bake {

namespace {
std::string Where(const std::filesystem::path& file, int line) {
  return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}
}  // namespace

BakeError::BakeError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}: {}", Where(file, line), message)), _file(file), _line(line) {}

// The base is built first, so the front message is copied before the vector moves away.
BakeErrors::BakeErrors(std::vector<std::string> messages)
    : std::runtime_error(messages.empty() ? std::string("bake failed") : messages.front()),
      _messages(std::move(messages)) {}

}  // namespace bake
