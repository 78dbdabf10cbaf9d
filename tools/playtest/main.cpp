/*
 * Runs one playtest from the command line: the options choose a script file or standard input, the
 * run answers each command on standard output, and the exit code says whether everything held.
 * Messages of the program itself go to standard error, so the answers stay machine-readable. A
 * script stops at its first failure, while standard input keeps taking commands.
 */
#include "engine/core/log.hpp"
#include "playtest/playtest_options.hpp"
#include "playtest/playtest_run.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = playtest::ParsePlaytestOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  engine::Log log;
  log.SetMinimumLevel(engine::LogLevel::Info);
  try {
    playtest::PlaytestRun run(*options, log, playtest::MakePlaytestGame());
    if (options->script.empty()) {
      run.RunAll(std::cin, std::cout, false);
    } else {
      std::ifstream script(options->script);
      if (!script) {
        std::fprintf(stderr, "playtest: cannot read %s\n", options->script.c_str());
        return 1;
      }
      run.RunAll(script, std::cout, true);
    }
    run.Close();  // the game shuts down and saves here
    // Counted only after Close, because an error line written during the shut-down also makes the
    // run fail.
    const std::size_t errorLines = run.Errors().size();
    if (errorLines > 0) std::fprintf(stderr, "playtest: the log wrote %zu error line(s)\n", errorLines);
    return run.Succeeded() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 1;
  }
}
