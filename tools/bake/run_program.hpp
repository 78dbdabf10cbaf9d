#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Runs a program for a baker (a synthesiser, an encoder) and returns what it wrote to standard output.
/// `arguments[0]` is looked up on PATH and the rest are passed as they are, with no shell in between, so a
/// file name can never become part of a command. `environment` entries (`NAME=value`) are added to the
/// bake's own. Standard input is empty. Throws BakeError naming `origin` when the program cannot start or
/// does not exit with status 0; the message carries the end of what it wrote to standard error.
std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& origin,
                       const std::vector<std::string>& environment = {});

}  // namespace bake
