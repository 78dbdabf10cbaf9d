#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One command of a script: its name and what follows it, with the comment and the outer spaces gone.
struct ScriptLine {
  std::string command;
  std::string rest;
};

/// Reads one line of a script; nothing for a blank line or a comment. A `#` starts a comment at the start
/// of the line or after a space, but never inside a double-quoted JSON string, so `set name "#1"` keeps it.
std::optional<ScriptLine> ParseScriptLine(std::string_view line);

/// Splits `text` at runs of spaces and tabs.
std::vector<std::string> SplitWords(std::string_view text);

/// The first word of `text` and what follows it, trimmed.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text);

}  // namespace playtest
